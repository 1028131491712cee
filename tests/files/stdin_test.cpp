// gets from standard input, through the interpreter program.
#include <gtest/gtest.h>

#include "common/run_program.h"

namespace {
// One run of the program: the script given with -e, the bytes fed to standard input, and the exact
// standard output expected.
struct StdinCase {
  const char* script;
  const char* input;
  const char* out;
};

// puts ends lines with CR LF, and gets drops either CR LF or LF. gets with a variable returns the
// line length, so the loop over "ab\n\nc" prints 2, 0 and 1. It stops only when gets returns an
// empty string at the end of input, not at the blank line.
TEST(StandardInput, GetsReadsLines) {
  for (const StdinCase& c : {
           StdinCase{"puts [gets]; puts [gets]", "first\r\nsecond\n", "first\r\nsecond\r\n"},
           StdinCase{"set n [gets line]; puts \"$n <$line>\"", "hello\n", "5 <hello>\r\n"},
           StdinCase{"gets line -length 3; puts $line; puts [gets]", "abcdef\n", "abc\r\ndef\r\n"},
           StdinCase{"set r [gets line]; puts \"<$r> <$line> [eof stdin]\"", "", "<> <> 1\r\n"},
           StdinCase{"puts -nonewline {name? }; gets who; puts \"hi $who\"", "Ann\n", "name? hi Ann\r\n"},
           StdinCase{"while {ne [set n [gets line]] {}} {puts $n}", "ab\n\nc", "2\r\n0\r\n1\r\n"},
           StdinCase{"puts [read stdin]", "all\nof it", "all\nof it\r\n"},
       }) {
    // A non-zero exit prints the program's standard error next to the script.
    ProgramRun run = RunProgram("QUARN_BIN", {"-e", c.script}, c.input);
    EXPECT_EQ(run.exit_code, 0) << c.script << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.script;
  }
}
}  // namespace
