// The interpreter program: reading the script, and the exit code it ends with.
#include <gtest/gtest.h>

#include "interp/interp.h"
#include "launcher/exit_request.h"
#include "launcher/launcher.h"
#include "run_program.h"

TEST(QuarnProgramTest, UnreadableScriptEndsWithTwoAndNamesIt) {
  struct Case {
    const char* path;
    const char* err;
  };
  const Case cases[] = {
      {"no-such-script.qn", "quarn: cannot read 'no-such-script.qn': No such file or directory\n"},
      {"/", "quarn: cannot read '/': Is a directory\n"},
  };
  for (const Case& c : cases) {
    ProgramRun run = RunProgram("QUARN_BIN", {c.path});
    EXPECT_EQ(run.exit_code, 2) << c.path;
    EXPECT_EQ(run.err, c.err) << c.path;
    EXPECT_EQ(run.out, "") << c.path;
  }
}

TEST(QuarnProgramTest, RunsThePreparedScriptFromStandardInput) {
  // literals outside double quotes are decimal by the time the script runs
  const std::string script = "puts \"$argc $argv0 [format %d 0x10]\"\nputs [format %d 0x10]\n";
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  const Case cases[] = {
      {{}, "1 - 0\r\n16\r\n"},
      {{"-"}, "1 - 0\r\n16\r\n"},
      {{"-", "a", "b"}, "3 - 0\r\n16\r\n"},
  };
  for (const Case& c : cases) {
    ProgramRun run = RunProgram("QUARN_BIN", c.args, script);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST(QuarnProgramTest, FailingScriptEndsWithOne) {
  ProgramRun run = RunProgram("QUARN_BIN", {}, "puts before\nputs x y\nputs after\n");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, "before\r\nputs: Invalid stream handle '0' \r\n");
}

TEST(QuarnProgramTest, ExitCodeFollowsTheScriptsEnd) {
  struct Case {
    int code;
    const char* exit_value;  // null: `exit` gave no value
    int expected;
  };
  const Case cases[] = {
      {RC_OK, nullptr, 0},     {RC_RETURN, nullptr, 0}, {RC_BREAK, nullptr, 0},
      {RC_ERROR, nullptr, 1},  {RC_STOP, nullptr, 1},   {RC_EXIT, nullptr, 0},
      {RC_EXIT, "3", 3},       {RC_EXIT, "+7", 7},      {RC_EXIT, "-1", 255},
      {RC_EXIT, "256", 0},     {RC_EXIT, "3x", 0},      {RC_EXIT, "", 0},
      {RC_EXIT, "done", 0},    {RC_OK, "3", 0},         {RC_ERROR, "3", 1},
  };
  for (const Case& c : cases) {
    quarnClearExitRequest();
    if (c.exit_value) quarnRequestExit(c.exit_value);
    EXPECT_EQ(QuarnExitCode(c.code), c.expected) << c.code << " " << (c.exit_value ? c.exit_value : "-");
  }
  quarnClearExitRequest();
}
