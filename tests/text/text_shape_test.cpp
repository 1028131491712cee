// Building and reshaping text, and edits of a variable's text, from scripts.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "strings/arg_errors.h"
#include "interp/interp.h"

namespace {
TEST(TextShape, RangesRandomTextsAndTabs) {
  // expand writes each x-y range in full, backwards when x comes later, and keeps as text a dash
  // with nothing before or after it. randomstr takes an optional character set, given as a range
  // or as literal characters, and srand with the same seed repeats the text. tab moves to the next
  // multiple of the width (8 by default), restarts its columns after a newline and writes one
  // space for width 0. A huge width fails only when a tab would make the output exceed the limit.
  ExpectScriptCases({
      {"expand a-e0-3", "", "abcde0123", RC_OK},
      {"expand e-a", "", "edcba", RC_OK},
      {"expand -a-", "", "-a-", RC_OK},
      {"expand {}", "", "", RC_OK},
      {"len [randomstr 20]", "", "20", RC_OK},
      {"randomstr 0", "", "", RC_OK},
      {"randomstr 5 x", "", "xxxxx", RC_OK},
      {"regexp {^[a-c]+$} [randomstr 50 a-c]", "", "1", RC_OK},
      {"srand 7; set a [randomstr 12]; srand 7; eq $a [randomstr 12]", "", "1", RC_OK},
      {"randomstr -1", "randomstr: Invalid length '-1' \r\n", "", RC_ERROR},
      {"randomstr x", "randomstr: Invalid length 'x' \r\n", "", RC_ERROR},
      {"randomstr 3 {}", "randomstr: Empty character set \r\n", "", RC_ERROR},
      {"randomstr 999999999999", "randomstr: Requested length 999999999999 is too large (limit 268435456 bytes) \r\n", "",
       RC_ERROR},
      {"tab \"a[chr 9]b\"", "", "a       b", RC_OK},
      {"tab \"[chr 9]x[chr 9]\" 4", "", "    x   ", RC_OK},
      {"tab \"abcd[chr 9]e[chr 10][chr 9]f\" 4", "", "abcd    e\n    f", RC_OK},
      {"tab \"a[chr 9]b\" 0", "", "a b", RC_OK},
      {"tab abc 999999999999", "", "abc", RC_OK},
      {"tab [chr 9] 999999999999", "tab: Requested length 999999999999 is too large (limit 268435456 bytes) \r\n", "", RC_ERROR},
  });
  ExpectWrongArgCounts({"expand", "randomstr", "tab", "extract a b", "unwrap"});
}

TEST(TextShape, ExtractAndUnwrap) {
  // extract returns the text after the first start marker up to the next end marker, or empty when
  // either marker is missing. An empty end marker takes everything after the start, and an empty
  // start marker takes everything before the end. unwrap turns a line break and the spaces around
  // it into one space, but keeps blank lines and a final line end.
  ExpectScriptCases({
      {"extract {a<b>c} < >", "", "b", RC_OK},
      {"extract {key=value;rest} key= {;}", "", "value", RC_OK},
      {"extract {abc} x y", "", "", RC_OK},
      {"extract {a<b} < >", "", "", RC_OK},
      {"extract {a<b} < {}", "", "b", RC_OK},
      {"extract {a>b} {} >", "", "a", RC_OK},
      {"unwrap \"the quick[chr 13][chr 10]brown fox\"", "", "the quick brown fox", RC_OK},
      {"unwrap \"the quick [chr 10]  brown\"", "", "the quick brown", RC_OK},
      {"unwrap \"one[chr 10][chr 10]two[chr 10]\"", "", "one\n\ntwo\n", RC_OK},
      {"unwrap [wrap {the quick brown fox jumps over the lazy dog} 10 -wordwrap]", "",
       "the quick brown fox jumps over the lazy dog", RC_OK},
  });
}

TEST(TextShape, EditsOfAVariable) {
  // setat writes the first character of its text at a position from 0 to length-1, and fails on
  // empty text, a missing variable or a const. setc sets a bit, counting bit 0 as the lowest bit
  // of byte 0, with value 1 unless one is given. Setting bit 1 turns @ (0x40) into B (0x42), and
  // bit 9 is bit 1 of byte 1, which turns AA into AC. Editing u after set u $t leaves t unchanged.
  ExpectScriptCases({
      {"set s abc; setat s 1 X; set s", "", "aXc", RC_OK},
      {"set s abc; setat s 0 XYZ", "", "Xbc", RC_OK},
      {"set s abc; setat s 3 X", "setat: Position 3 is outside 0 to 2 \r\n", "", RC_ERROR},
      {"set s abc; setat s -1 X", "setat: Position -1 is outside 0 to 2 \r\n", "", RC_ERROR},
      {"set s abc; setat s 0 {}", "setat: No character given \r\n", "", RC_ERROR},
      {"setat nosuch 0 X", "setat: Variable 'nosuch' not found \r\n", "", RC_ERROR},
      {"const k abc; setat k 0 X", "setat: Can't assign to variable k of type const \r\n", "", RC_ERROR},
      {"set s abc; setb s 2 200; asc [index $s 2]", "", "200", RC_OK},
      {"set s abc; setb s 0 0x41", "", "Abc", RC_OK},
      {"set s abc; setb s 0 256", "setb: Byte value 256 is outside 0 to 255 \r\n", "", RC_ERROR},
      {"set s {@}; setc s 1", "", "B", RC_OK},
      {"set s {A}; setc s 0 0", "", "@", RC_OK},
      {"set s {AA}; setc s 9 1; set s", "", "AC", RC_OK},
      {"set s A; setc s 8", "setc: Position 8 is outside 0 to 7 \r\n", "", RC_ERROR},
      {"set s {}; setc s 0", "setc: Position 0 is outside 0 to -1 \r\n", "", RC_ERROR},
      {"set t abc; set u $t; setat u 0 X; list $t $u", "", "abc Xbc", RC_OK},
  });
  // Each edit command is given one argument too few, or for setc one too many.
  ExpectWrongArgCounts({"setat s 1", "setb s 1", "setc s", "setc s 1 1 1"});
}
}  // namespace
