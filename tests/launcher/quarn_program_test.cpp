// The interpreter program: reading the script, the exit code it ends with, and what it
// reports on standard error.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/scratch_folder.h"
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
      {{"-e", "set a 1\nset b 2\n  proc p {} {error deep}\np"}, "", 1, "",
       "quarn: -e:3: deep\n    in proc 'p' called from -e:4\n"},
      // Lines the preprocessor drops (blank lines, comments, directives) still count.
      {{"-e", "\n\nset a 1\n\n# note\n/* a\n b */\n#define N 2\nproc p {} {\n\n  error deep\n}\n\np"}, "", 1, "",
       "quarn: -e:11: deep\n    in proc 'p' called from -e:14\n"},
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
      {"", 0},  // nothing to run is a normal end
      {"# only a comment\n/* and another */\n", 0},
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

namespace {
// A folder of script files for one test, removed with it.
class ScriptFolder {
 public:
  ScriptFolder() {
    path_ = MakeScratchFolder("quarn_scripts");
  }
  ~ScriptFolder() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  ScriptFolder(const ScriptFolder&) = delete;
  ScriptFolder& operator=(const ScriptFolder&) = delete;
  // Writes the file and returns its path.
  std::string write(const std::string& name, const std::string& text) const {
    const std::string path = path_ + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

 private:
  std::string path_;
};

// `text` with each "@" replaced by `path`.
std::string with_path(std::string text, const std::string& path) {
  for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, path);
  return text;
}
}  // namespace

// An uncaught error names the line where it happened and the procedure calls that led
// there; a script the preprocessor refuses names the line of the fault.
TEST(QuarnProgramTest, ErrorReportNamesTheLineAndTheCalls) {
  struct Case {
    const char* label;
    const char* script;
    const char* err;  // "@" stands for the script's path
  };
  const Case cases[] = {
      {"three procedures deep",
       "proc inner {} {\n  set x 1\n  error \"fault in inner\"\n}\nproc middle {} {\n  inner\n}\n"
       "proc outer {} {\n  set y 2\n  middle\n}\n\nouter\n",
       "quarn: @:3: fault in inner\n"
       "    in proc 'inner' called from @:6\n"
       "    in proc 'middle' called from @:10\n"
       "    in proc 'outer' called from @:13\n"},
      {"inside a loop of a procedure",
       "proc p {} {\n  foreach x {1 2} {\n    if {== $x 2} {\n      error \"at $x\"\n    }\n  }\n}\np\n",
       "quarn: @:4: at 2\n    in proc 'p' called from @:8\n"},
      {"in a bracketed command", "set a 1\nset b [list [error {in brackets}]]\n", "quarn: @:2: in brackets\n"},
      {"a message of two lines", "set a 1\nerror \"first line\\nsecond line\"\n",
       "quarn: @:2: first line\n  second line\n"},
      {"a missing variable, with its excerpt and no line marker", "proc p {} {\n  puts $nosuch\n}\np\n",
       "quarn: @:2: eval: No variable 'nosuch' at level 1 near term:\n  'puts $nosuch'\n"
       "    in proc 'p' called from @:4\n"},
      {"a body that returns a bracketed command",
       "proc inner {n} {\n  if {> $n 1} {\n    error \"too big\"\n  }\n}\n"
       "proc p {n} {return [inner $n]}\nproc q {} {\n  return [\n    p 2]\n}\nq\n",
       "quarn: @:3: too big\n    in proc 'inner' called from @:6\n    in proc 'p' called from @:9\n"
       "    in proc 'q' called from @:11\n"},
      {"a body that starts with a guard, failing in the guard",
       "proc p {n} {\n  if {== $n 0} {\n    error \"zero\"\n  }\n  return [+ $n 1]\n}\np 5\np 0\n",
       "quarn: @:3: zero\n    in proc 'p' called from @:8\n"},
      {"a body that starts with a guard, failing after it",
       "proc inner {m} {\n  error \"inner $m\"\n}\nproc p {n} {\n  if {== $n 0} {\n    error \"zero\"\n  }\n"
       "  set m [+ $n 1]\n  return [inner $m]\n}\ncatch {p 0}\np 1\n",
       "quarn: @:2: inner 2\n    in proc 'inner' called from @:9\n    in proc 'p' called from @:12\n"},
      {"a message of the script's own that starts with a number", "error {(5) items}\n", "quarn: @:1: (5) items\n"},
      {"a caught error does not linger", "catch {error early}\nset x 1\nerror late\n", "quarn: @:3: late\n"},
      {"an unclosed brace", "set a 1\nproc p {} {\n  puts x\n\nputs y\n",
       "quarn: @:2: 1 too many { braces (this one is never closed)\n"},
      {"one closing brace too many", "set a 1\nputs x}\n",
       "quarn: @:2: 1 too many } braces (the last closing one is here)\n"},
      {"an unclosed double quote", "puts a\nputs \"b\nputs c\n",
       "quarn: @:2: Mismatched double quotes: this quote is never closed\n"},
      {"an unclosed bracket", "puts a\nputs [b\n",
       "quarn: @:2: 1 too many '[' brackets. Missing ']' bracket(s) near line 2\n"},
  };
  ScriptFolder folder;
  for (const Case& c : cases) {
    const std::string path = folder.write("script.qn", c.script);
    ProgramRun run = RunProgram("QUARN_BIN", {path});
    EXPECT_EQ(run.exit_code, 1) << c.label;
    EXPECT_EQ(run.err, with_path(c.err, path)) << c.label << "\n" << run.out;
  }
  // a procedure of a sourced file is placed in that file
  const std::string library = folder.write("library.qn", "set a 1\nproc fail {} {\n  error {in the library}\n}\n");
  const std::string main = folder.write("main.qn", "source " + library + "\nproc use_it {} {\n  fail\n}\nuse_it\n");
  ProgramRun run = RunProgram("QUARN_BIN", {main});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, with_path(with_path("quarn: @:3: in the library\n", library) +
                                   "    in proc 'fail' called from @:3\n    in proc 'use_it' called from @:5\n",
                               main));
  // and a sourced file the preprocessor refuses is named with the line of the fault
  folder.write("library.qn", "set a 1\nset b \"open\n");
  run = RunProgram("QUARN_BIN", {main});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err, with_path(with_path("quarn: @:1: source: ", main) +
                                   "@:2: Mismatched double quotes: this quote is never closed\n",
                               library));
}

// While conditions are scripts, a condition written as an infix comparison is run as it was
// always run, and warned about once, with the two ways to write it.
TEST(QuarnProgramTest, InfixConditionIsWarnedAboutOnce) {
  struct Case {
    const char* script;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"foreach x {1 2 3} {\n  if {$x > 5} {puts big}\n}", "big\r\nbig\r\nbig\r\n",
       "quarn: -e:2: warning: the condition {$x > 5} runs as a script, not as a comparison; write {> $x 5}, "
       "or turn expressions on with `option expression on`\n"},
      {"set i 0\nwhile {$i < 3 && 1} {incr i}\nputs $i", "0\r\n",
       "quarn: -e:2: warning: the condition {$i < 3 && 1} runs as a script, not as a comparison; write the "
       "prefix form, such as {< $i 3}, or turn expressions on with `option expression on`\n"},
      {"set i 0\nwhile {< $i 3} {incr i}\nputs $i", "3\r\n", ""},
      {"option expression on\nset i 0\nwhile {$i < 3} {incr i}\nputs $i", "3\r\n", ""},
  };
  for (const Case& c : cases) {
    ProgramRun run = RunProgram("QUARN_BIN", {"-e", c.script});
    EXPECT_EQ(run.exit_code, 0) << c.script;
    EXPECT_EQ(run.out, c.out) << c.script;
    EXPECT_EQ(run.err, c.err) << c.script;
  }
}
