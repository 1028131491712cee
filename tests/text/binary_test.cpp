// binary format and binary scan from scripts: round trips of every code, counts and "*",
// the cursor codes and the faults.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "strings/arg_errors.h"
#include "interp/interp.h"

namespace {
// Counts take that many list elements, * takes all of them, and integers wrap to the field width:
// 128 as a byte reads back as -128, and 260 as 4. Lower-case s, i and w are little-endian and
// upper-case big-endian, so -2 written with w and read with W is 0xFEFFFFFFFFFFFFFF, or -(2^56 +
// 1). a pads with zero bytes and A with spaces. h puts the low nibble first and H the high, with a
// missing digit becoming 0. X steps back, @ jumps to an absolute offset and pads with zeros past
// the end, and spaces between codes are ignored.
TEST(Binary, RoundTrips) {
  ExpectScriptCases({
      {"binary scan [binary format c3cc* {3 -3 128 1} 260 {2 5}] c* v; set v", "", "3 -3 -128 4 2 5", RC_OK},
      {"binary scan [binary format s3s {3 -3 258 1} 770] c* v; set v", "", "3 0 -3 -1 2 1 2 3", RC_OK},
      {"binary scan [binary format S3 {3 -3 258}] S3 v; set v", "", "3 -3 258", RC_OK},
      {"binary scan [binary format i3 {3 -3 65793}] i* v; set v", "", "3 -3 65793", RC_OK},
      {"binary scan [binary format I {-2}] cu4 v; set v", "", "255 255 255 254", RC_OK},
      {"binary scan [binary format w -2] W v; set v", "", "-72057594037927937", RC_OK},
      {"binary scan [binary format W2 {9223372036854775807 -9223372036854775808}] W2 v; set v", "",
       "9223372036854775807 -9223372036854775808", RC_OK},
      {"binary scan [binary format d 1.5] d v; set v", "", "1.500000000000000", RC_OK},
      {"binary scan [binary format f2 {1.5 -2}] f2 v; set v", "", "1.500000000000000 -2.000000000000000", RC_OK},
      {"binary scan [binary format a7a*a alpha bravo charlie] a7a*a x y z; list [len $x] $y [catch {set z} m -quiet]", "",
       "7 bravoc 1", RC_OK},
      {"binary format A6A*A alpha bravo charlie", "", "alpha bravoc", RC_OK},
      {"binary scan [binary format h3h* AB def] H* v; set v", "", "ba00ed0f", RC_OK},
      {"binary scan [binary format H3H* AB def] H* v; set v", "", "ab00def0", RC_OK},
      {"binary scan [binary format x3xx2] c* v; set v", "", "0 0 0 0 0 0", RC_OK},
      {"binary format a5X2a1 hello X", "", "helXo", RC_OK},
      {"binary format a5@1a1 hello X", "", "hXllo", RC_OK},
      {"tohex [binary format a3@5a1 abc X]", "", "616263000058", RC_OK},
      {"binary format {a2 a2} abc def", "", "abde", RC_OK},
      {"binary format a0 abc", "", "", RC_OK},
  });
}

// Scanning stops setting variables once a field lacks bytes: after a6 only four bytes remain for
// a10, so v2 stays unset, and the result counts the variables set. A strips trailing spaces and
// zero bytes. For bytes 07 86 05, h* reads 70 68 50. H3 takes three digits but uses up both bytes,
// so H* starts at the third. A count above 1 makes a list, u reads unsigned, and su* drops a final
// odd byte.
TEST(Binary, Scanning) {
  ExpectScriptCases({
      {"binary scan abcde[binary format x]fghi a6a10 v1 v2; list [tohex $v1] [catch {set v2} m -quiet]", "", "616263646500 1",
       RC_OK},
      {"binary scan \"abc efghi  [binary format x]\" A* v; set v", "", "abc efghi", RC_OK},
      {"binary scan [binary format c3 {7 -122 5}] h* v; set v", "", "706850", RC_OK},
      {"binary scan [binary format c5 {7 -122 5 18 52}] H3H* v1 v2; list $v1 $v2", "", "078 051234", RC_OK},
      {"binary scan [binary format c3 {7 -122 5}] c2c* v1 v2; list $v1 $v2", "", "{7 -122} 5", RC_OK},
      {"binary scan [binary format c4 {-1 -1 -1 -1}] {cu su*} v1 v2; list $v1 $v2", "", "255 65535", RC_OK},
      {"binary scan 12345 x2a* v; set v", "", "345", RC_OK},
      {"binary scan 12345 @3a* v; set v", "", "45", RC_OK},
      {"binary scan abc a4 v", "", "0", RC_OK},
      {"binary scan abc c5 v", "", "0", RC_OK},
      {"binary scan abc c*c v w", "", "1", RC_OK},
  });
}

// Each fault ends the command with an error: a list shorter than its count, too few arguments, a
// bad value or code, @ without a count, a result over the size limit, or an unknown subcommand.
TEST(Binary, Faults) {
  ExpectScriptCases({
      {"binary format c3 {1 2}", "binary format: number of elements in list does not match count \r\n", "", RC_ERROR},
      {"binary format c", "binary format: not enough arguments for all format specifiers \r\n", "", RC_ERROR},
      {"binary format c abc", "binary format: expected integer but got \"abc\" \r\n", "", RC_ERROR},
      {"binary format d x", "binary format: expected number but got \"x\" \r\n", "", RC_ERROR},
      {"binary format H2 zz", "binary format: expected hexadecimal digit but got \"z\" \r\n", "", RC_ERROR},
      {"binary format z 1", "binary format: bad field specifier \"z\" \r\n", "", RC_ERROR},
      {"binary format @ 1", "binary format: missing count for \"@\" field specifier \r\n", "", RC_ERROR},
      {"binary format x999999999999", "binary format: result beyond the size limit \r\n", "", RC_ERROR},
      {"binary scan abc c", "binary scan: not enough arguments for all format specifiers \r\n", "", RC_ERROR},
      {"binary frob x", "binary frob: Unhandled command \r\n", "", RC_ERROR},
  });
  // Too few words for binary and for each of its subcommands.
  ExpectWrongArgCounts({"binary", "binary format", "binary scan abc"});
}
}  // namespace
