// A fault on an exhausted stack, in a real terminal: `quarn` draws full-screen, then nests
// evaluations on a small stack until the stack runs out. The fault's handler runs on its own signal
// stack and gives the terminal back (main screen, cursor shown, autowrap, cooked mode).
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/tmux_session.h"

namespace {
std::string quarn_path() {
  const char* p = std::getenv("QUARN_BIN");
  return p ? p : "./quarn";
}

TEST(CrashRestore, FaultOnAnExhaustedStackRestoresTheTerminal) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory does not fit the address-space limit used here";
#endif
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  const std::string script = "/tmp/quarn-crash-" + std::to_string(getpid()) + ".qn";
  // 19 000 nested brackets: within the evaluator's nesting limit, far beyond a 1 MiB stack.
  std::ofstream(script) << "gotoxy 1 5\nputs {DRAWN FULL SCREEN}\nconsole hidecursor\n"
                           "set open [string repeat \"[chr 91]list \" 19000]\n"
                           "set close [string repeat [chr 93] 19000]\n"
                           "eval \"set y ${open}x$close\"\n";
  // The address-space limit leaves no room for the large interpreter stack, so the script
  // runs on the main thread's 1 MiB stack.
  TmuxSession s(80, 30,
                "export TERM=xterm-256color\nulimit -s 1024\nulimit -v 200000\n'" + quarn_path() + "' " + script +
                    "\necho CODE=$?\nstty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo)' | tr '\\n' ' '; echo");
  const bool ended = s.wait_for("CODE=") && s.wait_for("icanon");  // the modes are printed last
  std::remove(script.c_str());
  ASSERT_TRUE(ended) << s.screen();
  const std::string screen = s.screen();
  EXPECT_NE(screen.find("CODE=" + std::to_string(128 + SIGSEGV)), std::string::npos) << screen;
  EXPECT_EQ(screen.find("DRAWN FULL SCREEN"), std::string::npos) << screen;  // the main screen is back
  EXPECT_NE(screen.find("icanon echo"), std::string::npos) << screen;
  EXPECT_EQ(s.display("#{alternate_on} #{cursor_flag} #{wrap_flag}"), "0 1 1");
}
}  // namespace
