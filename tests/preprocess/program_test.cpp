// Scripts run through the `quarn` program: what the preprocessed script prints, the
// preprocessor's own reports, and the exit code.
#include <gtest/gtest.h>

#include "common/run_program.h"

namespace {
// A script given to the program, the exact text it writes and its exit code.
struct ProgramCase {
  const char* script;
  const char* out;
  int exit_code;
};

// Each case is a separate run of the program named by "QUARN_BIN", with no extra arguments.
void ExpectProgramCases(std::initializer_list<ProgramCase> cases) {
  for (const ProgramCase& c : cases) {
    ProgramRun run = RunProgram("QUARN_BIN", {}, c.script);
    EXPECT_EQ(run.out, c.out) << "script: " << c.script;
    EXPECT_EQ(run.exit_code, c.exit_code) << "script: " << c.script;
  }
}
}  // namespace

// The macro N replaces the bare word, but $N still reads the variable N set to 7. #echo writes
// before any script output. #__LINE__ counts source lines, including the empty ones the pass
// removes, so the second one is 4. A script that is only an open comment exits 0.
TEST(MppProgramTest, PreparedScriptsRun) {
  ExpectProgramCases({
      {"puts a ;# note\nputs \"#1 /* kept */\"\n", "a\r\n#1 /* kept */\r\n", 0},
      {"puts \"a\\tb\"\nputs \"\\x41\\102\"\nputs {x\\ty}\n", "a\tb\r\nAB\r\nx\ty\r\n", 0},
      {"puts \"q\\x22q\"\n", "q\"q\r\n", 0},
      {"#define N 5\nset N 7\nputs N\nputs $N\n", "5\r\n7\r\n", 0},
      {"#define GREETING \"hello there\"\nputs {GREETING}\n", "hello there\r\n", 0},
      {"#ifdef DEMO\nputs demo\n#else\nputs full\n#endif\n", "full\r\n", 0},
      {"#if {== [llength {a b c}] 3}\nputs three\n#endif\n", "three\r\n", 0},
      {"#exec set ::limit 2\n#if {> $::limit 1}\nputs big\n#endif\nputs [catch {set limit}]\n", "big\r\nset: Variable 'limit' not found \r\n1\r\n", 0},  // the directive interpreter is not the script's
      {"puts a\n#echo preparing\nputs b\n", "preparing\r\na\r\nb\r\n", 0},
      {"puts \\\n  joined\n", "joined\r\n", 0},
      {"puts #__LINE__\n\n\nputs #__line__\n", "1\r\n4\r\n", 0},
      {"puts before\n#exit\nputs after\n", "before\r\n", 0},
      {"/* nothing but a comment", "", 0},  // no text to run is a normal end
  });
}

// "#exit 2" ends the program with 1 and no output, and "puts a" before it never runs.
TEST(MppProgramTest, RefusedScriptsEndWithOneAndTheirReport) {
  ExpectProgramCases({
      {"puts a\nset s {a}}\n", "Error: Near line 2\r\nError: 1 too many } braces\r\n"
                               "Error: Open brace started at line 2, last closing brace at 2\r\n", 1},
      {"#ifdef X\nputs a\n", "Error: #if(def) without matching #endif, or nested #if(def) near line: 1\r\n"
                             "       Did you intend a macro '#if' or the comment '# if' ?\r\n", 1},
      {"#ifdef A\n#ifdef B\n#endif\n#endif\n", "Preprocessor error near line 3\r\n"
                                               "Error: #if(def) without matching #endif, or nested #if(def) near line: 3\r\n"
                                               "       Did you intend a macro '#if' or the comment '# if' ?\r\n", 1},
      {"puts a\n#exit 2\n", "", 1},
  });
}
