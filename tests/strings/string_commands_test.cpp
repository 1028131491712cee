// Standalone text commands from scripts: slices, characters, overwriting and appending to
// variables, trimming, maps and sizes that scripts ask for.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "strings/arg_errors.h"
#include "interp/interp.h"

namespace {
// Each case gives a script, the expected message, result and return code. left and right clamp a
// long count to the whole text and give nothing for 0 or less. mids counts from 1, treats start 0
// as 1 and rejects a start below 0 or past the length. With -var a missing variable falls back to
// its own name, so right nosuch 2 gives ch.
TEST(StringCommands, LeftRightAndMids) {
  ExpectScriptCases({
      {"left ABC 2", "", "AB", RC_OK},
      {"left ABC 5", "", "ABC", RC_OK},
      {"left ABC 0", "", "", RC_OK},
      {"left ABC -2", "", "", RC_OK},
      {"left {} 3", "", "", RC_OK},
      {"left ABC 2 extra", "", "", RC_OK},
      {"right ABC 2", "", "BC", RC_OK},
      {"right ABC 9", "", "ABC", RC_OK},
      {"right ABC -1", "", "", RC_OK},
      {"set s hello; right s 3 -var", "", "llo", RC_OK},
      {"right nosuch 2 -var", "", "ch", RC_OK},
      {"set a(1) x; left a 1 -var", "left: Variable 'a', object type array not handled \r\n", "", RC_ERROR},
      {"mids ABCDE 2 1", "", "B", RC_OK},
      {"mids ABCDE 0 2", "", "AB", RC_OK},
      {"mids ABCDE 4", "", "DE", RC_OK},
      {"mids ABCDE 5 9", "", "E", RC_OK},
      {"mids ABCDE 2 -1", "", "", RC_OK},
      {"mids ABCDE 6", "mids: Start position 6 is < 1 or > string length of 5 \r\n", "", RC_ERROR},
      {"mids ABCDE -1", "mids: Start position -1 is < 1 or > string length of 5 \r\n", "", RC_ERROR},
      {"mids {} 1", "mids : Invalid argument \r\n", "", RC_ERROR},
      {"set s ABCDE; mids s 3 2 -var", "", "CD", RC_OK},
  });
}

// chr reads 0x, 0X, 0b and 0o prefixes, but 065 stays decimal and gives A. A second number is
// added, so 64 1 is A, while 255 1 overflows. asc reports bytes as unsigned, so 0xC4 gives 196,
// and the case commands leave byte 0x8E as it is.
TEST(StringCommands, Characters) {
  ExpectScriptCases({
      {"chr 65", "", "A", RC_OK},
      {"chr 0x41", "", "A", RC_OK},
      {"chr 0X41", "", "A", RC_OK},
      {"chr 0b1000001", "", "A", RC_OK},
      {"chr 0o101", "", "A", RC_OK},
      {"chr 065", "", "A", RC_OK},
      {"chr 64 1", "", "A", RC_OK},
      {"chr 65 256", "", "A", RC_OK},
      {"chr 196", "", "\xc4", RC_OK},
      {"chr 255", "", "\xff", RC_OK},
      {"chr 0", "", "", RC_OK},
      {"chr -191", "", "A", RC_OK},
      {"chr 256", "chr: Overflow in '256' \r\n", "", RC_ERROR},
      {"chr 255 1", "chr: Overflow in '255' \r\n", "", RC_ERROR},
      {"asc A", "", "65", RC_OK},
      {"asc \xc4", "", "196", RC_OK},
      {"asc {\\n}", "", "110", RC_OK},
      {"asc {}", "", "0", RC_OK},
      {"len {a b}", "", "3", RC_OK},
      {"tolower {A\x8e}", "", "a\x8e", RC_OK},
      {"toupper {a-b}", "", "A-B", RC_OK},
  });
}

// makestr fills with blanks by default and uses only the fill's first character, and a count of 0
// still yields one character. A third word names a variable that receives the text while the
// command returns nothing. A length of 2000000000 exceeds the limit of 268435456 bytes.
TEST(StringCommands, MakeStrSizes) {
  ExpectScriptCases({
      {"makestr 3", "", "   ", RC_OK},
      {"makestr 3 xyz", "", "xxx", RC_OK},
      {"makestr 3 --", "", "   ", RC_OK},
      {"makestr 0 x", "", "x", RC_OK},
      {"makestr 3 nul", "", "", RC_OK},
      {"set r [makestr 2 x v]; list $r $v", "", "{} xx", RC_OK},
      {"set a 5; makestr 2 x v", "", "", RC_OK},
      {"set a(1) 1; makestr 2 x a", "", "", RC_ERROR},
      {"makestr 2000000000", "makestr: Requested length 2000000000 is too large (limit 268435456 bytes) \r\n", "",
       RC_ERROR},
  });
}

// mid writes into a variable from a 1-based position without changing its length and returns how
// many characters it wrote, so XYZ at 5 in abcdef fits 2 and gives abcdXY. setl also keeps the
// length, yet returns the source length, 4 for WXYZ into ab, while setr returns the 2 it wrote.
TEST(StringCommands, OverwriteVariables) {
  ExpectScriptCases({
      {"set v abcdef; list [mid v XY 3] $v", "", "2 abXYef", RC_OK},
      {"set v abcdef; list [mid v XYZ 5] $v", "", "2 abcdXY", RC_OK},
      {"set v abcdef; list [mid v XYZ 0 1] $v", "", "1 Xbcdef", RC_OK},
      {"set v abcdef; list [mid v XYZ 2 0] $v", "", "{} abcdef", RC_OK},
      {"set v abc; mid v X 4", "mid: Bounds error. Insert position 4 in string length 3 \r\n", "", RC_ERROR},
      {"mid none X 1", "mid: Variable 'none' not found \r\n", "", RC_ERROR},
      {"set a(1) x; mid a X 1", "mid: Can't assign to variable a of type array \r\n", "", RC_ERROR},
      {"const k abc; list [catch {mid k X 1}] $k", "mid: Can't assign to variable k of type const \r\n", "1 abc", RC_OK},
      {"set v abcdef; list [setl v XY] $v", "", "2 XYcdef", RC_OK},
      {"set v ab; list [setl v WXYZ] $v", "", "4 WX", RC_OK},
      {"set v {}; setl v X", "setl: Target string is empty \r\n", "", RC_ERROR},
      {"setl none X", "setl: Variable 'none' not found \r\n", "", RC_ERROR},
      {"set v abcdef; list [setr v XY] $v", "", "2 abcdXY", RC_OK},
      {"set v ab; list [setr v WXYZ] $v", "", "2 WX", RC_OK},
      {"setr none X", "setr: Variable 'none' not found \r\n", "", RC_ERROR},
      {"proc p {} {upvar v w; mid w Z 1}; set v abc; p; set v", "", "Zbc", RC_OK},
  });
}

// append creates a missing variable and returns nothing unless -return is given, in any letter
// case. Every value after the name is joined, so a b c d gives abcd. Array elements work, but a
// new element of an existing array is refused and a whole array is rejected.
TEST(StringCommands, Append) {
  ExpectScriptCases({
      {"append x abc", "", "", RC_OK},
      {"append x abc; set x", "", "abc", RC_OK},
      {"set x a; append x b c d -return", "", "abcd", RC_OK},
      {"set x a; append x -RETURN", "", "a", RC_OK},
      {"append x", "", "", RC_OK},
      {"set a(k) 1; append a(k) 2 3; set a(k)", "", "123", RC_OK},
      {"set a(k) 1; append a(k) 2 -return", "", "12", RC_OK},
      {"set a(k\\ 1) 1; append {a(\"k\\ 1\")} 2 -return", "", "12", RC_OK},
      {"set a(k) 1; append a(j) 2", "", "", RC_ERROR},
      {"append a(k 2", "append: Exception \r\n", "", RC_ERROR},
      {"set a(k) 1; append a x", "append: Can't assign to variable a of type array \r\n", "", RC_ERROR},
      {"proc p {} {upvar v w; append w b}; set v a; p; set v", "", "ab", RC_OK},
  });
}

// trim strips tabs, blanks and line breaks by default, and an empty set acts as that default. With
// -var, trim returns the name and stores the result. trimprefix is case-sensitive unless -nocase
// and returns 0 when nothing goes. trimsuffix returns the length left, which is 0 both for a full
// match and for no match.
TEST(StringCommands, Trim) {
  ExpectScriptCases({
      {"trim \"\t a b \r\n\"", "", "a b", RC_OK},
      {"trim xxaxx x", "", "a", RC_OK},
      {"trim {  a  } {}", "", "a", RC_OK},
      {"set v {  a }; list [trim v -var] $v", "", "v a", RC_OK},
      {"set v xxaxx; trim v x -var; set v", "", "a", RC_OK},
      {"trim none -var", "trim: Variable 'none' not found \r\n", "", RC_ERROR},
      {"set v ABcd; list [trimprefix v ab] $v", "", "0 ABcd", RC_OK},
      {"set v ABcd; list [trimprefix v ab -nocase] $v", "", "2 cd", RC_OK},
      {"set v ab; list [trimprefix v abc] $v", "", "0 ab", RC_OK},
      {"trimprefix none a", "trimprefix: none not found \r\n", "", RC_ERROR},
      {"set v file.TXT; list [trimsuffix v .txt -nocase] $v", "", "4 file", RC_OK},
      {"set v abc; list [trimsuffix v abc] $v", "", "0 {}", RC_OK},
      {"set v abc; list [trimsuffix v {}] $v", "", "3 abc", RC_OK},
      {"set v abc; list [trimsuffix v x] $v", "", "0 abc", RC_OK},
      {"trimsuffix none a", "trimsuffix: none not found \r\n", "", RC_ERROR},
  });
}

// map tries its pairs in order at each position and does not rescan replaced text, so abba becomes
// X, Y, then a. Given a variable name, it returns the mapped text and stores it too. An odd count,
// an empty list or an empty key is an error.
TEST(StringCommands, MatchAndMap) {
  ExpectScriptCases({
      {"match a*c abc", "", "1", RC_OK},
      {"match a?c ABC", "", "0", RC_OK},
      {"match -nocase a?c ABC", "", "1", RC_OK},
      {"map {ab X b Y} abba", "", "XYa", RC_OK},
      {"map {a {} b bb} abc", "", "bbc", RC_OK},
      {"map -nocase {A x} aAa", "", "xxx", RC_OK},
      {"map {A x} aAa", "", "axa", RC_OK},
      {"set t abc; list [map {b B} t] $t", "", "aBc aBc", RC_OK},
      {"map {a} abc", "map: Error unpaired arglist: 'a...' argcount: 1 \r\n", "", RC_ERROR},
      {"map {} abc", "map: Error unpaired arglist: '...' argcount: 0 \r\n", "", RC_ERROR},
      {"map {a 1 {} 2} abc", "map: Error list lvalue 2 is empty: {} \r\n", "", RC_ERROR},
  });
}

// Each script here is expected to fail on its argument count, and asc a b is the one with too many
// words.
TEST(StringCommands, WrongArgumentCounts) {
  ExpectWrongArgCounts({"string length", "string range abc 0", "string index abc", "string equal a",
                        "string replace a b", "string toarray a", "left a", "mids a", "mids a -var", "mid v x",
                        "setl v", "append", "chr", "asc", "asc a b", "wrap", "match a", "match -nocase a",
                        "map {a b}", "makestr", "instr a", "strchr a", "strstr a", "rinstr a", "strto a",
                        "stripto a", "charcount a", "chomp", "chartok a b", "strtok a b", "strsplit", "trim",
                        "trimprefix v", "base64", "tohex", "len", "tolower"});
}
}  // namespace
