// The interactive shell of `quarn`: completeness of entries and prompt expansion in
// memory, then a real session in a pseudo-terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "common/scratch_folder.h"
#include "common/tmux_session.h"
#include "launcher/interactive.h"

// A session of `quarn` in a real terminal (tmux): skipped without tmux; a fresh folder under
// /tmp serves as its home or working folder and goes at the end.
class InteractiveTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the pseudo-terminal session is not run";
    const char* program = std::getenv("QUARN_BIN");
    ASSERT_NE(program, nullptr) << "QUARN_BIN is not set (run the tests through ctest)";
    quarn = program;
    folder = MakeScratchFolder("quarn_home");
    ASSERT_NE(folder, "");
  }
  void TearDown() override {
    if (!folder.empty()) RunShell("rm -rf " + folder);
  }
  // A shell session with its home in the folder.
  std::unique_ptr<TmuxSession> shell() const {
    return std::make_unique<TmuxSession>(80, 24, "HOME=" + folder + " USER=tester '" + quarn + "'");
  }
  // Types a line and presses Enter.
  static void enter(const TmuxSession& session, const std::string& line) {
    session.literal(line);
    session.keys("Enter");
  }

  std::string quarn;
  std::string folder;
};

TEST(InteractiveTest, EntryIsCompleteWhenEverythingOpenedIsClosed) {
  struct Case {
    const char* text;
    bool complete;
  };
  const Case cases[] = {
      {"puts hi", true},
      {"proc p {} {", false},
      {"proc p {} {\n  return 1\n}", true},
      {"puts [list a", false},
      {"puts \"a [b", false},
      {"puts \"open", false},
      {"puts {a \" b}", true},     // a quote inside braces does not open anything
      {"puts {a [ b}", true},      // nor does a bracket
      {"puts \\{", true},          // an escaped brace
      {"set x 1 \\", false},       // a continued line
      {"puts \"a {\"", true},      // a brace inside quotes is plain text
  };
  for (const Case& c : cases) EXPECT_EQ(command_is_complete(c.text), c.complete) << c.text;
}

TEST(InteractiveTest, PromptTemplateCodes) {
  EXPECT_EQ(expand_prompt("$k$g"), "quarn> ");
  EXPECT_EQ(expand_prompt("a$sb$$c$_d$x"), "a b$c\nd$x");
  EXPECT_EQ(expand_prompt("end$"), "end$");
  setenv("USER", "someone", 1);
  EXPECT_EQ(expand_prompt("$u@"), "someone@");
}

TEST_F(InteractiveTerminal, Session) {
  const auto terminal = shell();
  const TmuxSession& session = *terminal;
  ASSERT_TRUE(session.wait_for("quarn>")) << session.screen();

  // a procedure entered over three lines
  enter(session, "proc twice {x} {");
  ASSERT_TRUE(session.wait_for("...")) << session.screen();
  enter(session, "  return [* $x 2]");
  enter(session, "}");
  enter(session, "twice 21");
  EXPECT_TRUE(session.wait_for("\n42\n")) << session.screen();

  // an error is shown and the session goes on
  enter(session, "error oops");
  EXPECT_TRUE(session.wait_for("\noops\n")) << session.screen();
  enter(session, "set nosuch_var");
  EXPECT_TRUE(session.wait_for("Variable 'nosuch_var' not found")) << session.screen();
  {  // each error is shown once
    const std::string screen = session.screen();
    EXPECT_EQ(screen.find("Variable 'nosuch_var' not found"), screen.rfind("Variable 'nosuch_var' not found")) << screen;
    EXPECT_EQ(screen.find("\noops"), screen.rfind("\noops")) << screen;
  }
  // Ctrl-C ends a runaway loop and the prompt comes back
  enter(session, "while 1 {}");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  session.keys("C-c");
  EXPECT_TRUE(session.wait_for("Interrupted")) << session.screen();
  enter(session, "puts still-here");
  EXPECT_TRUE(session.wait_for("\nstill-here\n")) << session.screen();

  // the up arrow recalls an earlier entry
  session.keys("Up Up Up Up");
  EXPECT_TRUE(session.wait_for("quarn> error oops")) << session.screen();
  session.keys("C-u");
  enter(session, "twice 5");
  EXPECT_TRUE(session.wait_for("\n10\n")) << session.screen();

  // one Ctrl-D ends it, with the terminal back in its normal mode
  session.keys("C-d");
  EXPECT_TRUE(session.wait_for("EXIT=0")) << session.screen();
  std::string history = RunShell("cat " + folder + "/.quarn_history");
  EXPECT_NE(history.find("twice"), std::string::npos) << history;  // libedit writes blanks as \040
}

// At the prompt Ctrl-C gives up the line being typed and a second one leaves; `help` lists
// an ensemble's subcommands and pages a listing longer than the window.
TEST_F(InteractiveTerminal, CtrlCAtThePromptAndHelp) {
  const auto terminal = shell();
  const TmuxSession& session = *terminal;
  ASSERT_TRUE(session.wait_for("quarn>")) << session.screen();

  // the line being typed is given up: what follows is a line of its own
  session.literal("puts abc");
  session.keys("C-c");
  EXPECT_TRUE(session.wait_for("(Ctrl-C again or Ctrl-D leaves quarn)")) << session.screen();
  enter(session, "puts ok");
  EXPECT_TRUE(session.wait_for("\nok\n")) << session.screen();

  enter(session, "help string");
  EXPECT_TRUE(session.wait_for("Subcommands:")) << session.screen();
  EXPECT_TRUE(session.wait_for("toupper")) << session.screen();

  // the whole listing does not fit in 24 rows: it stops for a key, and q ends it
  enter(session, "help");
  ASSERT_TRUE(session.wait_for("-- more --")) << session.screen();
  session.keys("Space");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ASSERT_TRUE(session.wait_for("-- more --")) << session.screen();
  session.keys("q");
  enter(session, "puts after-help");
  EXPECT_TRUE(session.wait_for("\nafter-help\n")) << session.screen();
  EXPECT_EQ(session.screen().find("-- more --"), std::string::npos) << session.screen();

  // Ctrl-C at an empty prompt, twice in a row, ends the shell
  session.keys("C-c");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  session.keys("C-c");
  EXPECT_TRUE(session.wait_for("EXIT=0")) << session.screen();
}

// What `quarn` writes on standard error, seen in a terminal: an error three procedures deep
// with the calls that led there, a preprocessing error's line and the condition warning.
TEST_F(InteractiveTerminal, ScriptReports) {
  const std::string& dir = folder;
  std::ofstream(dir + "/deep.qn") << "proc c {} {\n  error {deep fault}\n}\nproc b {} {\n  c\n}\n"
                                  << "proc a {} {\n  b\n}\na\n";
  std::ofstream(dir + "/quote.qn") << "puts one\nputs \"two\nputs three\n";
  std::ofstream(dir + "/warn.qn") << "set i 0\nwhile {$i < 3} {incr i}\nputs \"i=$i\"\n";
  TmuxSession session(100, 24, "cd " + dir + " && '" + quarn + "' deep.qn; '" + quarn + "' quote.qn; '" + quarn +
                                   "' warn.qn");
  ASSERT_TRUE(session.wait_for("EXIT=0")) << session.screen();
  const std::string screen = session.screen();
  EXPECT_NE(screen.find("quarn: deep.qn:2: deep fault\n"
                        "    in proc 'c' called from deep.qn:5\n"
                        "    in proc 'b' called from deep.qn:8\n"
                        "    in proc 'a' called from deep.qn:10\n"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("quarn: quote.qn:2: Mismatched double quotes"), std::string::npos) << screen;
  EXPECT_NE(screen.find("quarn: warn.qn:2: warning: the condition {$i < 3} runs as a script"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("i=0"), std::string::npos) << screen;
}
