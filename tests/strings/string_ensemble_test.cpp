// The string command from scripts: dispatch, ranges and positions, repeat, case and trim
// subcommands, and -var on missing, plain and array variables.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
// end and end-N count from the last character, so end-1 in abcde is index 3 and the range is bcd.
// An end past the text clamps, and a start at the length or after the end gives nothing. A start
// of -1, or end-5, which is also -1, is an error. Computed positions behave the same, yet an end
// of -3 only empties the result.
TEST(StringEnsemble, RangeWithEndForms) {
  ExpectScriptCases({
      {"string range abcde 1 end-1", "", "bcd", RC_OK},
      {"string range abcde 0 end", "", "abcde", RC_OK},
      {"string range abcde 2 99", "", "cde", RC_OK},
      {"string range abcde 3 1", "", "", RC_OK},
      {"string range abcde 5 end", "", "", RC_OK},
      {"string range abcde 0 end-4", "", "a", RC_OK},
      {"string range {} 0 end", "", "", RC_OK},
      {"string range abcde -1 2", "string range: Invalid argument '-1' \r\n", "", RC_ERROR},
      {"string range abcde 0 end-5", "string range: Invalid argument 'end-5' \r\n", "", RC_ERROR},
      // positions computed as numbers
      {"string range abcde [+ 0 1] [- 5 2]", "", "bcd", RC_OK},
      {"string range abcde 1 [- 0 3]", "", "", RC_OK},
      {"string range abcde [- 0 1] 2", "string range: Invalid argument '-1' \r\n", "", RC_ERROR},
      {"set i 1; incr i; string range abcde $i $i", "", "c", RC_OK},
  });
}

// string index counts from 0 and rejects anything outside the text, including every index of an
// empty text. Subcommand names ignore case, and extra words after length are ignored, so the
// length of 10000 is 5. is_alpha holds for an empty text, and equal is case-sensitive.
TEST(StringEnsemble, IndexLengthAndTests) {
  ExpectScriptCases({
      {"string index hello 0", "", "h", RC_OK},
      {"string index hello 4", "", "o", RC_OK},
      {"string index hello 5", "string index: Invalid argument \r\n", "", RC_ERROR},
      {"string index hello -1", "string index: Invalid argument \r\n", "", RC_ERROR},
      {"string index {} 0", "string index: Invalid argument \r\n", "", RC_ERROR},
      {"string index hello [+ 2 2]", "", "o", RC_OK},
      {"string index hello [- 0 1]", "string index: Invalid argument \r\n", "", RC_ERROR},
      {"set s abc; string index s [+ 1 0] -var", "", "b", RC_OK},
      {"string length [* 100 100] [+ 1 1]", "", "5", RC_OK},
      {"string LENGTH {a b}", "", "3", RC_OK},
      {"string length {}", "", "0", RC_OK},
      {"string isempty {}", "", "1", RC_OK},
      {"string isempty { }", "", "0", RC_OK},
      {"string is_alpha {}", "", "1", RC_OK},
      {"string is_alpha abC", "", "1", RC_OK},
      {"string is_alpha ab1", "", "0", RC_OK},
      {"string is_alnum ab1", "", "1", RC_OK},
      {"string is_alnum {a 1}", "", "0", RC_OK},
      {"string equal abc abc", "", "1", RC_OK},
      {"string equal abc ABC", "", "0", RC_OK},
      {"string reverse abc", "", "cba", RC_OK},
      {"string nosuch abc", "string nosuch: Unhandled command \r\n", "", RC_ERROR},
  });
}

// Only the first character is repeated, with the optional separator between copies. A missing
// count gives one copy, and 0 or less gives nothing. The limit covers separators too: 200000000
// copies of a plus abc make 800000000 bytes.
TEST(StringEnsemble, RepeatUsesTheFirstCharacterOnly) {
  ExpectScriptCases({
      {"string repeat ab 3", "", "aaa", RC_OK},
      {"string repeat ab 3 -", "", "a-a-a", RC_OK},
      {"string repeat ab 3 {, }", "", "a, a, a", RC_OK},
      {"string repeat x", "", "x", RC_OK},
      {"string repeat ab 0", "", "", RC_OK},
      {"string repeat ab -4", "", "", RC_OK},
      {"string repeat {} 5", "", "", RC_OK},
      {"string length [string repeat { } 8]", "", "8", RC_OK},
      {"string repeat x 99999999999",
       "string repeat: Requested length 99999999999 is too large (limit 268435456 bytes) \r\n", "", RC_ERROR},
      {"string repeat x 200000000 abc",
       "string repeat: Requested length 800000000 is too large (limit 268435456 bytes) \r\n", "", RC_ERROR},
  });
}

// Case subcommands leave bytes above 127 alone. totitle raises the first letter, lowers the rest
// and keeps leading blanks. initcaps raises letters after a blank, a hyphen or an apostrophe, but
// not after a digit. Unlike the standalone trim, string trim keeps tabs by default.
TEST(StringEnsemble, CaseAndTrim) {
  ExpectScriptCases({
      {"string tolower {AbC \x8e}", "", "abc \x8e", RC_OK},
      {"string toupper {abc \x84}", "", "ABC \x84", RC_OK},
      {"string totitle {  hELLO wORLD}", "", "  Hello world", RC_OK},
      {"string initcaps {hELLO wORLD-x2y o'k}", "", "Hello World-X2y O'K", RC_OK},
      {"string trim {  a b  }", "", "a b", RC_OK},
      {"string trim xxaxx x", "", "a", RC_OK},
      {"string trimleft xxaxx x", "", "axx", RC_OK},
      {"string trimright xxaxx x", "", "xxa", RC_OK},
      {"string trim {\ta\t}", "", "\ta\t", RC_OK},
  });
}

// replace swaps every match left to right without overlap, so aaaa with aa gives bb, and an empty
// search leaves the text alone. toarray splits at line feeds, keeping a CR before a feed and
// keeping empty lines, but adding nothing for a final feed. It returns the count and refuses a
// name that is already a plain variable.
TEST(StringEnsemble, ReplaceAndToArray) {
  ExpectScriptCases({
      {"string replace 5-5-5 - +", "", "5+5+5", RC_OK},
      {"string replace aaa a {}", "", "", RC_OK},
      {"string replace aaaa aa b", "", "bb", RC_OK},
      {"string replace abc {} x", "", "abc", RC_OK},
      {"string replace a-b - + -glob", "", "a-b", RC_OK},
      {"string toarray \"a\r\nb\n\nc\n\" t; list $t(0) $t(1) $t(2) $t(3)", "", "a\r b {} c", RC_OK},
      {"string toarray \"a\nb\" t", "", "2", RC_OK},
      {"set t 1; string toarray a t", "string toarray: Array 't' exists \r\n", "", RC_ERROR},
  });
}

// Unlike the standalone trim, string trim with -var returns the trimmed text. toupper does not
// create a missing variable, so its length afterwards is still that of the name.
TEST(StringEnsemble, VarOption) {
  ExpectScriptCases({
      {"set s Hello; string toupper s -var; set s", "", "HELLO", RC_OK},
      {"set s {  x  }; string trim s -var; set s", "", "x", RC_OK},
      {"set s {xxaxx}; string trim s x -var", "", "a", RC_OK},
      {"set s abc; string reverse s -var; set s", "", "cba", RC_OK},
      {"set s abc; string length s -var", "", "3", RC_OK},
      {"set s abc; string index s 1 -var", "", "b", RC_OK},
      {"set s abcdef; string left s 2 -var", "", "ab", RC_OK},
      {"set s abcdef; string mids s 2 3 -var", "", "bcd", RC_OK},
      // a missing variable: the name itself is the text
      {"string toupper nosuch -var", "", "NOSUCH", RC_OK},
      {"string length nosuch -var", "", "6", RC_OK},
      {"string toupper nosuch -var; string length nosuch -var", "", "6", RC_OK},
      // an array: only length falls back to the name
      {"set a(1) x; string length a -var", "", "1", RC_OK},
      {"set a(1) x; string toupper a -var", "string toupper: Invalid argument \r\n", "", RC_ERROR},
      // -var is taken only as the last word
      {"set s abc; string toupper -var s", "", "-VAR", RC_OK},
  });
}

// These subcommands are expected to give the same results as the standalone commands of the same
// names.
TEST(StringEnsemble, ForwardedSubcommands) {
  ExpectScriptCases({
      {"string left ABC 5", "", "ABC", RC_OK},
      {"string right ABC 2", "", "BC", RC_OK},
      {"string mids ABCDE 2 1", "", "B", RC_OK},
      {"string match -nocase A* abc", "", "1", RC_OK},
      {"string map {a 1} banana", "", "b1n1n1", RC_OK},
  });
}
}  // namespace
