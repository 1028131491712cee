// A child program that takes over the terminal, in a real pseudo-terminal: it finds the
// terminal in normal mode, and afterwards the program's own screen and raw keys are back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "common/tmux_session.h"
#include "files/temp_dir.h"

namespace {
// Switches to raw mode and its own screen, waits for one key, then puts everything back.
constexpr const char* kFullScreenChild =
    "#!/bin/sh\n"
    "stty -a > mode.txt\n"
    "saved=$(stty -g)\n"
    "stty raw -echo\n"
    "printf '\\033[?1049h\\033[2J\\033[HCHILD SCREEN'\n"
    "dd bs=1 count=1 of=/dev/null 2>/dev/null\n"
    "stty \"$saved\"\n"
    "printf '\\033[?1049l'\n"
    "exit 7\n";

class TerminalChild : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    quarn_ = std::getenv("QUARN_BIN") ? std::getenv("QUARN_BIN") : "";
    if (quarn_.empty()) GTEST_SKIP() << "QUARN_BIN is not set (run the tests through ctest)";
    write_file("child.sh", kFullScreenChild);
  }
  // The child saw its terminal in normal mode: line input and echo on.
  static bool normal_mode(const std::string& stty) {
    return std::regex_search(stty, std::regex(R"((^|\s)icanon\b)")) && std::regex_search(stty, std::regex(R"((^|\s)echo\b)"));
  }
  std::string quarn_;
};

TEST_F(TerminalChild, InteractiveShellWorksAfterAFullScreenChild) {
  TmuxSession session(80, 24, "cd '" + root_ + "' && HOME='" + root_ + "' '" + quarn_ + "'");
  ASSERT_TRUE(session.wait_for("quarn>")) << session.screen();
  session.literal("exec sh child.sh");
  session.keys("Enter");
  ASSERT_TRUE(session.wait_for("CHILD SCREEN")) << session.screen();
  session.literal("q");
  ASSERT_TRUE(session.wait_for("\n7\n")) << session.screen();
  session.literal("puts [+ 2 3]");
  session.keys("Enter");
  EXPECT_TRUE(session.wait_for("\n5\n")) << session.screen();
  session.keys("C-d");
  EXPECT_TRUE(session.wait_for("EXIT=0")) << session.screen();
  EXPECT_TRUE(normal_mode(read_file("mode.txt"))) << read_file("mode.txt");
}

TEST_F(TerminalChild, FullScreenProgramGetsItsScreenAndKeysBack) {
  write_file("screen.qn",
             "cls\ngotoxy 1 1\nputs -nonewline {BEFORE CHILD}\nset code [exec sh child.sh]\n"
             "gotoxy 1 2\nputs -nonewline \"AFTER CHILD $code\"\nset k [getkey]\ngotoxy 1 3\nputs -nonewline \"KEY $k\"\n"
             "sleep 300\n");
  TmuxSession session(80, 24, "cd '" + root_ + "' && '" + quarn_ + "' screen.qn");
  ASSERT_TRUE(session.wait_for("CHILD SCREEN")) << session.screen();
  session.literal("q");
  ASSERT_TRUE(session.wait_for("AFTER CHILD 7")) << session.screen();
  EXPECT_NE(session.screen().find("BEFORE CHILD"), std::string::npos) << session.screen();
  EXPECT_EQ(session.screen().find("CHILD SCREEN"), std::string::npos) << session.screen();
  EXPECT_TRUE(normal_mode(read_file("mode.txt"))) << read_file("mode.txt");
  session.literal("x");  // one key, no Enter: raw mode is back
  EXPECT_TRUE(session.wait_for("KEY x")) << session.screen();
  EXPECT_TRUE(session.wait_for("EXIT=0")) << session.screen();
}
}  // namespace
