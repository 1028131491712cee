// The environment, the process and the names of the other platform.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "common/script_harness.h"
#include "strings/arg_errors.h"

TEST(SystemTest, Environment) {
  // Removes the variable so the first case finds it absent, whatever the process environment held.
  unsetenv("QUARN_SYSTEM_TEST");
  // An empty value still counts as set, so getenv gives it instead of the default, while setenv
  // with no value removes the variable. A name containing = is refused by setenv and simply not
  // found by getenv.
  ExpectScriptCases({
      {"getenv QUARN_SYSTEM_TEST", "", "", 0},
      {"getenv QUARN_SYSTEM_TEST none", "", "none", 0},
      {"setenv QUARN_SYSTEM_TEST {a b}; getenv QUARN_SYSTEM_TEST", "", "a b", 0},
      {"setenv QUARN_SYSTEM_TEST {}; getenv QUARN_SYSTEM_TEST none", "", "", 0},
      {"setenv QUARN_SYSTEM_TEST; getenv QUARN_SYSTEM_TEST none", "", "none", 0},
      {"getenv A=B x", "", "x", 0},
      {"setenv A=B 1", "setenv: invalid name or value 'A=B' \r\n", "", 1},
      {"setenv {} 1", "setenv: invalid name or value '' \r\n", "", 1},
  });
  ExpectWrongArgCounts({"getenv", "setenv a b c", "pid 1", "hostname x", "win_error 1 2"});
  // The scripts change this process's own environment, so setenv without a value must have left
  // the variable removed here too.
  EXPECT_EQ(std::getenv("QUARN_SYSTEM_TEST"), nullptr);
}

TEST(SystemTest, ProcessFacts) {
  char host[256] = {};
  // The buffer starts zeroed and one byte is held back, so the name stays terminated even if
  // gethostname truncates it.
  gethostname(host, sizeof host - 1);
  // The expected pid, hostname and getsid are taken from the test process itself, so they match
  // only because the scripts run in this same process. win_error gives the C library's text for an
  // error number, and -1 has none.
  ExpectScriptCases({
      {"pid", "", std::to_string(getpid()).c_str(), 0},
      {"hostname", "", host, 0},
      {"is_admin", "", geteuid() == 0 ? "1" : "0", 0},
      {"eq [is_elevated] [is_admin]", "", "1", 0},
      {"> [mem_used] 100000", "", "1", 0},
      {"> [sysfree] 0", "", "1", 0},
      {"> [free] 0", "", "1", 0},  // free memory moves between two reads: not compared
      {"> [tid] 0", "", "1", 0},
      {"getsid", "", std::to_string(getsid(0)).c_str(), 0},
      {"> [string length [username]] 0", "", "1", 0},
      {"win_error 2", "", "No such file or directory", 0},
      {"get_win_error 0", "", "Success", 0},
      {"win_error -1", "win_error: no such error number -1 \r\n", "", 1},
  });
}

// These commands exist on this platform but only report that they are not available.
TEST(SystemTest, OtherPlatformNames) {
  ExpectScriptCases({
      {"elevate", "elevate: not available on this platform \r\n", "", 1},
      {"sc query x", "sc: not available on this platform \r\n", "", 1},
      {"lib user32.dll", "lib: not available on this platform \r\n", "", 1},
      {"load x", "load: not available on this platform \r\n", "", 1},
  });
}
