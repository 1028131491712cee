// The interpreter program: reading the script, and the exit code it ends with.
#include <gtest/gtest.h>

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
  EXPECT_EQ(run.err, "quarn: -:2: puts: Invalid stream handle '0'\n");
}

// Options of the runner and the one line it writes to standard error for an uncaught error.
TEST(QuarnProgramTest, RunnerOptionsAndErrorLine) {
  struct Case {
    std::vector<std::string> args;
    const char* input;
    int exit_code;
    const char* out;  // exact, or nullptr to check only that it holds `out_part`
    const char* err;
  };
  const Case cases[] = {
      {{"-e", "puts hi"}, "", 0, "hi\r\n", ""},
      {{"-e", "puts $argc:$argv0:$argv(1)", "x", "y"}, "", 0, "3:-e:x\r\n", ""},
      {{"-e", "error boom"}, "", 1, "", "quarn: -e:1: boom\n"},
      {{"-e", "set a 1\nset b 2\n  proc p {} {error deep}\np"}, "", 1, "", "quarn: -e:4: deep\n"},
      // Lines the preprocessor drops (blank lines, comments, directives) still count.
      {{"-e", "\n\nset a 1\n\n# note\n/* a\n b */\n#define N 2\nproc p {} {\n\n  error deep\n}\n\np"}, "", 1, "",
       "quarn: -e:14: deep\n"},
      {{"-e", "array unset nosuch"}, "", 1, nullptr, "quarn: -e:1: error\n"},
      {{"-e", "stop"}, "", 1, "", "quarn: -e:1: stop\n"},
      {{"-e", "exit 3"}, "", 3, "", ""},
      {{"-"}, "error {from stdin}", 1, "", "quarn: -:1: from stdin\n"},
      {{"-e"}, "", 2, "", nullptr},
      {{"-x"}, "", 2, "", nullptr},
      {{"--version"}, "", 0, "quarn 1.26\n", ""},
  };
  for (const Case& c : cases) {
    ProgramRun run = RunProgram("QUARN_BIN", c.args, c.input);
    std::string label;
    for (const std::string& arg : c.args) label.append(arg).append(" ");
    EXPECT_EQ(run.exit_code, c.exit_code) << label;
    if (c.out) {
      EXPECT_EQ(run.out, c.out) << label;
    }
    if (c.err) {
      EXPECT_EQ(run.err, c.err) << label;
    } else {
      EXPECT_NE(run.err.find("usage: quarn"), std::string::npos) << label;
    }
  }
  for (const char* help : {"--help", "-h"}) {
    ProgramRun run = RunProgram("QUARN_BIN", {help});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out.rfind("usage: quarn", 0), 0u) << run.out;
  }
}

TEST(QuarnProgramTest, ExitCodeFollowsTheScriptsEnd) {
  struct Case {
    const char* script;
    int exit_code;
  };
  const Case cases[] = {
      {"exit 3\nputs never\n", 3},
      {"exit\n", 0},
      {"exit -1\n", 255},  // a process keeps the low byte
      {"exit 256\n", 0},
      {"exit 0x10\n", 16},
      {"exit done\n", 0},
      {"proc p {} {while 1 {exit 7}}\np\n", 7},
      {"catch {exit 4}\nset x 1\n", 0},  // a caught exit does not linger
      {"die\n", 0},
      {"exit 3\ndie\n", 3},
      {"error x\n", 1},
      {"proc p {} {error x}\np\n", 1},
      {"stop\n", 1},
      {"set\n", 1},  // wrong argument count: RC_STOP
      {"break\n", 0},
      {"set x 1\n", 0},
  };
  for (const Case& c : cases) {
    ProgramRun run = RunProgram("QUARN_BIN", {}, c.script);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.script;
    EXPECT_EQ(run.out.find("never"), std::string::npos) << c.script;
  }
}

// Frame rows are written as they are to an output that is not a terminal (the cursor moves
// that place them do nothing there).
TEST(QuarnProgramTest, BoxRowsReachARedirectedOutput) {
  ProgramRun run = RunProgram("QUARN_BIN", {}, "box 1 1 4 3\nbox 1 5 3 1 -single\nputs {}\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, "\xC9\xCD\xCD\xBB\xBA  \xBA\xC8\xCD\xCD\xBC\xC4\xC4\xC4\r\n");
}
