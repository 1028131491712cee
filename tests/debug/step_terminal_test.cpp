// The single-step prompt and the trace lines in a real terminal (tmux): a three-line
// procedure stepped through and traced, twice each (its body compiled once, run twice).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/scratch_folder.h"
#include "common/tmux_session.h"

namespace {
const char* const kProcedure =
    "proc p {a} {\n"
    "  set b [+ $a 1]\n"
    "  set c [* $b 2]\n"
    "  puts \"c=$c\"\n"
    "}\n";

// quarn running a script file in a terminal of its own; the file and the server go afterwards.
class ScriptTerminal {
 public:
  explicit ScriptTerminal(const std::string& script) {
    dir_ = MakeScratchFolder("quarn_step");
    const std::string path = dir_ + "/step.qn";
    std::ofstream(path, std::ios::binary) << script;
    const char* quarn = std::getenv("QUARN_BIN");
    session_ = std::make_unique<TmuxSession>(100, 40, "export TERM=xterm-256color\ncd " + dir_ + " && '" + (quarn ? quarn : "quarn") +
                                                          "' step.qn");
  }
  ~ScriptTerminal() {
    session_.reset();
    std::filesystem::remove_all(dir_);
  }
  TmuxSession& session() { return *session_; }

 private:
  std::string dir_;
  std::unique_ptr<TmuxSession> session_;
};

size_t count_of(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Polls until the screen shows the text `times` times.
bool wait_for_count(const TmuxSession& s, const std::string& text, size_t times) {
  for (int i = 0; i < 100; ++i) {
    if (count_of(s.screen(), text) >= times) return true;
    usleep(100 * 1000);
  }
  return false;
}

// Each key and the prompt it leads to, with how often that prompt has been shown by then.
struct Step {
  const char* key;
  const char* prompt;
  size_t times;
};

TEST(StepTerminal, ThreeLineProcedureSteppedThroughTwice) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the terminal session is not run";
  ASSERT_NE(std::getenv("QUARN_BIN"), nullptr) << "QUARN_BIN is not set (run the tests through ctest)";
  ScriptTerminal terminal(std::string(kProcedure) + "option breakpoint on\nhalt\np 1\np 2\nputs end\ngetkey\n");
  TmuxSession& s = terminal.session();
  ASSERT_TRUE(s.wait_for("Next [p]  Info Next Trace Resume Vars Watch(OFF) Quit")) << s.screen();
  // a bracketed command runs before its line's command; "v" lists the frame and asks again
  const Step first_call[] = {{"n", "Next [+]", 1},   {"v", "Next [+]", 2},   {"n", "Next [set]", 1},
                             {"n", "Next [*]", 1},   {"n", "Next [set]", 2}, {"n", "Next [puts]", 1}};
  for (const Step& step : first_call) {
    s.keys(step.key);
    ASSERT_TRUE(wait_for_count(s, step.prompt, step.times)) << step.prompt << "\n" << s.screen();
  }
  EXPECT_NE(s.screen().find("Variables at level 1:"), std::string::npos) << s.screen();
  EXPECT_EQ(s.screen().find("c=4"), std::string::npos) << s.screen();  // puts has not run yet
  // the second call runs the compiled body again: the same prompts
  const Step second_call[] = {{"n", "Next [p]", 2},    {"n", "Next [+]", 3}, {"n", "Next [set]", 3},
                              {"n", "Next [*]", 2},    {"n", "Next [set]", 4}, {"n", "Next [puts]", 2},
                              {"n", "Next [puts]", 3}};
  for (const Step& step : second_call) {
    s.keys(step.key);
    ASSERT_TRUE(wait_for_count(s, step.prompt, step.times)) << step.prompt << "\n" << s.screen();
  }
  s.keys("r");  // resume: no prompt after this
  ASSERT_TRUE(s.wait_for("end")) << s.screen();
  const std::string screen = s.screen();
  EXPECT_NE(screen.find("c=4\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("c=6\n"), std::string::npos) << screen;
  EXPECT_EQ(count_of(screen, "Next ["), 14u) << screen;
  s.keys("x");  // the script's last getkey
  EXPECT_TRUE(s.wait_for("EXIT=0")) << s.screen();
}

TEST(StepTerminal, QuitEndsTheScriptWithoutRunningTheCommand) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the terminal session is not run";
  ASSERT_NE(std::getenv("QUARN_BIN"), nullptr) << "QUARN_BIN is not set (run the tests through ctest)";
  ScriptTerminal terminal("set w 7\nwatch add w\noption breakpoint on\nhalt\nputs never\n");
  TmuxSession& s = terminal.session();
  ASSERT_TRUE(s.wait_for("Watch(ON)")) << s.screen();
  EXPECT_NE(s.screen().find("Watch:'w'->'7'"), std::string::npos) << s.screen();
  s.keys("q");
  ASSERT_TRUE(s.wait_for("EXIT=1")) << s.screen();
  EXPECT_EQ(s.screen().find("\nnever"), std::string::npos) << s.screen();
}

TEST(StepTerminal, OneTraceLinePerCommandOnCompiledBodiesRunTwice) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed: the terminal session is not run";
  ASSERT_NE(std::getenv("QUARN_BIN"), nullptr) << "QUARN_BIN is not set (run the tests through ctest)";
  ScriptTerminal terminal(std::string(kProcedure) + "trace add *\np 1\np 2\ntrace remove *\nputs end\n");
  TmuxSession& s = terminal.session();
  ASSERT_TRUE(s.wait_for("EXIT=0")) << s.screen();
  const std::string screen = s.screen();
  for (const char* line : {"> 'p 1'", "> 'p 2'", "> '+ 1 1'", "> '+ 2 1'", "> 'set b 2'", "> 'set b 3'",
                           "> '* 2 2'", "> '* 3 2'", "> 'set c 4'", "> 'set c 6'", "> 'puts c=4'", "> 'puts c=6'"})
    EXPECT_EQ(count_of(screen, line), 1u) << line << "\n" << screen;
  // a line for each of the 12 commands run in the two calls, and one for `trace remove`
  EXPECT_EQ(count_of(screen, "Exec "), 13u) << screen;
  EXPECT_EQ(count_of(screen, "Retn "), 13u) << screen;
  EXPECT_NE(screen.find("Exec 7 (0)> 'puts c=4'\nc=4\nRetn 8 (0)> 'puts' -> '{}'\nRetn 8 (0)> 'p' -> '{}'"),
            std::string::npos)
      << screen;
}
}  // namespace
