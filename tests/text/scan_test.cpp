// scan from scripts: the documented examples, conversions and widths, suppression and
// positions, the inline list, running out of input, and format faults.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "strings/arg_errors.h"
#include "interp/interp.h"

namespace {
// %c gives the byte's code, so x is 120. Each %2x reads two hex digits, D0 being 208, and with
// variables scan returns how many it set. A space in the format skips any whitespace, but %c does
// not skip, so it reads the closing parenthesis as 41. In the splitter, %n stores how many
// characters were used so far, and the loop ends once scan sets fewer than two variables.
TEST(Scan, DocumentedExamples) {
  ExpectScriptCases({
      {"set char x; scan $char %c", "", "120", RC_OK},
      {"scan {#08D03F} {#%2x%2x%2x} r g b; list $r $g $b", "", "8 208 63", RC_OK},
      {"scan {08:08} {%d:%d} hours minutes", "", "2", RC_OK},
      {"scan {08:08} {%d:%d} hours minutes; list $hours $minutes", "", "8 8", RC_OK},
      {"scan {(5.2,-4e-2)} { (%f ,%f %c} x y last; list $x $y $last", "", "5.200000000000000 -0.040000000000000 41",
       RC_OK},
      // the word splitter of the documentation, with %n
      {"set s { a string {with braced words} + leading space }; set words {}\n"
       "while {== [scan $s %s%n word length] 2} { lappend words $word; set s [string range $s $length end] }\n"
       "set words",
       "", "a string \\{with braced words\\} + leading space", RC_OK},
  });
}

// %x takes a 0x prefix and a sign. %i picks the base from the prefix, so 017 is octal 15, and 08
// stops at the 8 to give 0; %b stops at the 2. %u shows -1 as 2^64 - 1, and out-of-range %d values
// clamp to the 64-bit limits. A width caps the digits, so %3d reads 123 and leaves 45. %f leaves a
// letter after a complete number, and a bare e is not part of it. In %[...], a ] right after the
// bracket is a member and ^ negates. %*s is read but not stored, and %n$ places values by
// position, leaving a slot with no value empty.
TEST(Scan, Conversions) {
  ExpectScriptCases({
      {"scan {12 abc} {%d %s}", "", "12 abc", RC_OK},
      {"scan 0x1f %x", "", "31", RC_OK},
      {"scan -1f %x", "", "-31", RC_OK},
      {"scan 017 %i", "", "15", RC_OK},
      {"scan 0x1f %i", "", "31", RC_OK},
      {"scan 08 %i", "", "0", RC_OK},
      {"scan 17 %o", "", "15", RC_OK},
      {"scan 1012 %b", "", "5", RC_OK},
      {"scan -1 %u", "", "18446744073709551615", RC_OK},
      {"scan 99999999999999999999 %d", "", "9223372036854775807", RC_OK},
      {"scan -99999999999999999999 %ld", "", "-9223372036854775808", RC_OK},
      {"scan 12345 %3d%d", "", "123 45", RC_OK},
      {"scan {1e5x} %f%s", "", "100000.000000000000000 x", RC_OK},
      {"scan {1e} %f%s", "", "1.000000000000000 e", RC_OK},
      {"scan -.5 %g", "", "-0.500000000000000", RC_OK},
      {"scan {abcdef} {%[a-c]%s}", "", "abc def", RC_OK},
      {"scan {a]b} {%[]a]}", "", "a]", RC_OK},
      {"scan {zz} {%[^a-c]}", "", "zz", RC_OK},
      {"scan {abc def} {%*s %s}", "", "def", RC_OK},
      {"scan {abc def} {%2$s %1$s}", "", "def abc", RC_OK},
      {"scan a {%2$s}", "", "{} a", RC_OK},
      {"scan ab {%1s%n%s}", "", "a 1 b", RC_OK},
      {"scan { x} %c", "", "32", RC_OK},
      {"scan [chr 200] %c", "", "200", RC_OK},
      {"scan 100% {%d%%}", "", "100", RC_OK},
  });
}

// Without variables, a failed conversion gives an empty element, but input that ends before the
// first conversion gives an empty result. With variables, the result counts those set: 0 on a
// mismatch, -1 when the input runs out first. A variable whose conversion fails keeps its old
// value.
TEST(Scan, EndsAndCounts) {
  ExpectScriptCases({
      {"scan abc %d", "", "{}", RC_OK},
      {"scan {} %d", "", "", RC_OK},
      {"scan {  } %d", "", "", RC_OK},
      {"scan 12 {%d %d}", "", "12 {}", RC_OK},
      {"scan abc %d x", "", "0", RC_OK},
      {"scan {} %d x", "", "-1", RC_OK},
      {"scan abc {%s%s} p q", "", "1", RC_OK},
      {"scan abc {x%s} p", "", "0", RC_OK},
      {"scan {} {x%s} p", "", "-1", RC_OK},
      {"set v old; scan abc %d v; set v", "", "old", RC_OK},
      {"scan {3 4} {%d %d} a b; + $a $b", "", "7", RC_OK},
  });
}

// Each %n$ index must be used once and cannot be mixed with plain %; an index past the variable
// names, or far too large even without names, is out of range.
TEST(Scan, FormatFaults) {
  ExpectScriptCases({
      {"scan a %c%c x", "scan: different numbers of variable names and field specifiers \r\n", "", RC_ERROR},
      {"scan a %3c", "scan: field width may not be specified in %c conversion \r\n", "", RC_ERROR},
      {"scan a %z", "scan: bad scan conversion character \"z\" \r\n", "", RC_ERROR},
      {"scan a {%[a}", "scan: unmatched [ in format string \r\n", "", RC_ERROR},
      {"scan a {%1$s %s}", "scan: cannot mix \"%\" and \"%n$\" conversion specifiers \r\n", "", RC_ERROR},
      {"scan a {%1$s %1$s}", "scan: variable is assigned by multiple \"%n$\" conversion specifiers \r\n", "",
       RC_ERROR},
      {"scan a {%2$s} x", "scan: \"%n$\" argument index out of range \r\n", "", RC_ERROR},
      {"scan a %", "scan: unfinished conversion at the end of the format \r\n", "", RC_ERROR},
      {"scan a {%999999999$s}", "scan: \"%n$\" argument index out of range \r\n", "", RC_ERROR},
  });
  // scan needs at least a string and a format.
  ExpectWrongArgCounts({"scan", "scan abc"});
}
}  // namespace
