// Debugging commands and source through the quarn program, where the preprocessor runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/scratch_folder.h"
#include "common/run_program.h"

namespace {
// A folder of script files, removed afterwards.
class ScriptFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeScratchFolder("quarn_source");
    // A folder that could not be made fails the test here, before any script file is written into
    // it.
    ASSERT_NE(dir_, "");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& text) {
    std::string path = dir_ + "/" + name;
    // Binary mode writes each "\n" byte as given, so the line numbers the interpreter reports
    // (such as ":5:" below) count the text's own lines; the temporary stream closes at the end of
    // this statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string dir_;
};

// Without ndebug the debug print runs. Defining lowercase ndebug silences both debug print and the
// failing assert, so only "done" shows. Uppercase NDEBUG with ndebug undefined leaves debug print
// on. A failing assert ends the run with exit code 1 before "puts never".
TEST(DebugProgram, DebugPrintAndAssertSilencedByNdebug) {
  struct Case {
    const char* script;
    int exit_code;
    const char* out;
  };
  const Case cases[] = {
      {"debug print hello\nputs done\n", 0, "hello\r\ndone\r\n"},
      {"#define ndebug\ndebug print hello\nassert {== 1 2}\nputs done\n", 0, "done\r\n"},
      {"#define NDEBUG\n#undef ndebug\ndebug print hello\n", 0, "hello\r\n"},
      {"assert {== 1 2}\nputs never\n", 1, "assert: Assertion '== 1 2' failed \r\n"},
  };
  for (const Case& c : cases) {
    ProgramRun run = RunProgram("QUARN_BIN", {}, c.script);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.script;
    EXPECT_EQ(run.out, c.out) << c.script;
  }
}

TEST_F(ScriptFolder, SourceDefinesProceduresThenTheyRun) {
  const std::string helper = write("helper.qn",
                                   "# helpers\n"
                                   "proc twice {x} {\n  return [* $x 2]\n}\n"
                                   "set loaded [info script]\n"
                                   "set last 0x10\n");
  // source gives back the result of the file's last command, printed as 16 for "set last 0x10".
  // Inside the file, info script names the file; once source returns, it is "-e" again.
  ProgramRun run = RunProgram("QUARN_BIN", {"-e", "puts [source " + helper + "]; puts [twice 21]; puts $loaded; puts [info script]"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "16\r\n42\r\n" + helper + "\r\n-e\r\n");
}

TEST_F(ScriptFolder, SourceRunsInTheCurrentFrameAndReturnEndsIt) {
  const std::string file = write("body.qn", "set local 5\nreturn early\nset local 6\n");
  // The file runs in p's frame, so local is set there. return ends only the sourced file, making
  // "early" source's result, and the third line never runs, so local stays 5. Outside p, local
  // does not exist.
  ProgramRun run = RunProgram("QUARN_BIN", {"-e", "proc p {} {set r [source " + file + "]; list $r $local}; puts [p]; puts [info exists local]"});
  EXPECT_EQ(run.out, "early 5\r\n0\r\n");
}

TEST_F(ScriptFolder, SourceErrorNamesTheFileAndLine) {
  const std::string file = write("bad.qn", "/* a comment\n   over two lines */\nset a 1\n\nerror {went wrong}\nset b 2\n");
  ProgramRun run = RunProgram("QUARN_BIN", {}, "puts start\nsource " + file + "\nputs never\n");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, "start\r\nsource: " + file + ":5: went wrong \r\n");
  // stderr adds the line of the script that ran source ("-:2") after the file's own line.
  EXPECT_EQ(run.err, "quarn: " + file + ":5: went wrong\n    in file '" + file + "' sourced from -:2\n");

  // catch stores only the bare message in m, though the "source:" line still reaches stdout; b
  // stays unset because the file stops at the error.
  ProgramRun caught = RunProgram("QUARN_BIN", {}, "catch {source " + file + "} m\nputs $m\nputs [info exists b]\n");
  EXPECT_EQ(caught.exit_code, 0);
  EXPECT_EQ(caught.out, "source: " + file + ":5: went wrong \r\nwent wrong\r\n0\r\n");
}

TEST_F(ScriptFolder, SourceOfAFileWithNothingToRun) {
  const std::string empty = write("empty.qn", "");
  const std::string comments = write("comments.qn", "# nothing\n/* here */\n");
  // r goes from "x" to an empty result, so "<>" shows that both an empty file and a comments-only
  // file give an empty result.
  ProgramRun run = RunProgram("QUARN_BIN", {}, "set r x\nset r [source " + empty + "]\nputs <$r>[source " + comments + "]\n");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "<>\r\n");
}

TEST_F(ScriptFolder, SourceOfAMissingFile) {
  ProgramRun run = RunProgram("QUARN_BIN", {}, "source " + dir_ + "/none.qn\n");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, "source: Can't read '" + dir_ + "/none.qn' (No such file or directory) \r\n");
}
}  // namespace
