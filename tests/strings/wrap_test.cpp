// wrap from scripts: hard and word wrapping at the width edges, indents, break texts and
// line breaks inside the text.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
// Without a break text the break is CR LF, and width 0 acts like 1. Hard wrapping cuts inside
// words. An indent starts each later line and counts toward the width, so width 4 with indent 1
// holds 3 more characters. At the default width, 200 characters get two breaks, hence 204.
TEST(Wrap, HardWrap) {
  ExpectScriptCases({
      {"wrap ab 0", "", "a\r\nb", RC_OK},
      {"wrap ab -5", "", "ab", RC_OK},  // a word starting with "-" is no width
      {"wrap abc 1 |", "", "a|b|c", RC_OK},
      {"wrap abcdef 3 |", "", "abc|def", RC_OK},
      {"wrap abcdefg 3 |", "", "abc|def|g", RC_OK},
      {"wrap abc 3 |", "", "abc", RC_OK},
      {"wrap {} 3 |", "", "", RC_OK},
      {"wrap abcdefgh 4 | -indent 1", "", "abcd| efg| h", RC_OK},
      {"wrap \"ab\ncd\" 3 |", "", "ab\n|cd", RC_OK},
      {"string length [wrap [string repeat x 200]]", "", "204", RC_OK},
      {"wrap {the quick brown fox jumps over the lazy dog} 10 |", "", "the quick |brown fox |jumps over| the lazy |dog",
       RC_OK},
  });
}

// Word wrapping breaks at the last blank or tab that fits and drops it. A word longer than the
// width is cut hard, and a leading blank is kept. At width 1, the blank between a and b forms its
// own line.
TEST(Wrap, WordWrap) {
  ExpectScriptCases({
      {"wrap {the quick brown fox jumps over the lazy dog} 10 | -wordwrap", "",
       "the quick|brown fox|jumps|over the|lazy dog", RC_OK},
      {"wrap {the quick brown fox jumps over the lazy dog} 10 | -wordwrap -indent 1", "",
       "the quick| brown| fox| jumps| over the| lazy dog", RC_OK},
      {"wrap abcdefghijklmnopqrstuvwxyz 10 | -wordwrap", "", "abcdefghij|klmnopqrst|uvwxyz", RC_OK},
      {"wrap abcdefghijklmnopqrstuvwxyz 10 | -wordwrap -indent 2", "", "abcdefghij|  klmnopqr|  stuvwxyz", RC_OK},
      {"wrap {ab cd} 5 | -wordwrap", "", "ab cd", RC_OK},
      {"wrap {ab cde} 5 | -wordwrap", "", "ab|cde", RC_OK},
      {"wrap \"a\tbcdef\" 4 | -wordwrap", "", "a|bcde|f", RC_OK},
      {"wrap { abcdef} 3 | -wordwrap", "", " ab|cde|f", RC_OK},
      {"wrap {a b} 1 | -wordwrap", "", "a| |b", RC_OK},
      {"wrap abcdef 4 -wordwrap", "", "abcd\r\nef", RC_OK},
  });
}

TEST(Wrap, LineBreaksInTheText) {
  // With -crlf, a line feed becomes a blank followed by CR LF, and a lone CR is dropped.
  ExpectScriptCases({
      // a break in the text restarts the line: the blank before it is no wrap point
      {"wrap \"ab cd\nefghijkl\" 6 | -wordwrap", "", "ab cd\nefghij|kl", RC_OK},
      {"wrap \"ab\r\ncd\" 6 | -wordwrap -crlf", "", "ab \r\ncd", RC_OK},
      {"wrap \"ab\ncd\" 6 | -wordwrap -crlf", "", "ab \r\ncd", RC_OK},
      {"wrap \"ab\rcd\" 6 | -wordwrap -crlf", "", "abcd", RC_OK},
  });
}

// The indent must stay below the width, a negative indent is ignored, and the whole output size is
// checked against the limit.
TEST(Wrap, Errors) {
  ExpectScriptCases({
      {"wrap abc 3 | -indent 3", "wrap: Error: Indent >= wrap width \r\n", "", RC_ERROR},
      {"wrap abc 0 | -indent 1", "wrap: Error: Indent >= wrap width \r\n", "", RC_ERROR},
      {"wrap abc 3 | -indent -4", "", "abc", RC_OK},
      {"wrap [string repeat x 1000] 1 [string repeat y 1000000]",
       "wrap: Requested length 2002000000 is too large (limit 268435456 bytes) \r\n", "", RC_ERROR},
  });
}
}  // namespace
