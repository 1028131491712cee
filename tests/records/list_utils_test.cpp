// List utilities: range, swap, lcount, filter and enum.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "interp/interp.h"

namespace {
// range includes both ends and counts down when the start is above the end, so 10 0 -4 gives 10 6
// 2. A step whose sign points away from the end gives an empty list, and the last row reaches the
// largest 64-bit value without running past it.
TEST(ListUtilScripts, Cases) {
  // enum returns the value after its last constant: A takes the start 5, B its own 10 and C
  // follows as 11, so the result is 12.
  ExpectScriptCases({
      {"range 1 5", "", "1 2 3 4 5", RC_OK},
      {"range 5 1", "", "5 4 3 2 1", RC_OK},
      {"range 0 10 3", "", "0 3 6 9", RC_OK},
      {"range 10 0 -4", "", "10 6 2", RC_OK},
      {"range 1 5 -1", "", "", RC_OK},
      {"range 3 3", "", "3", RC_OK},
      {"range 9223372036854775806 9223372036854775807", "", "9223372036854775806 9223372036854775807", RC_OK},
      {"set a 1; set b {x y}; swap a b; list $a $b", "", "{x y} 1", RC_OK},
      {"lcount {a b a {a} c} a", "", "3", RC_OK},
      {"lcount {A b a} a -nocase", "", "2", RC_OK},
      {"lcount {} a", "", "0", RC_OK},
      {"filter {apple banana avocado {a b}} a*", "", "apple avocado {a b}", RC_OK},
      {"filter {apple banana avocado} a* -not", "", "banana", RC_OK},
      {"enum RED GREEN BLUE; list $RED $GREEN $BLUE", "", "0 1 2", RC_OK},
      {"enum -start 5 A {B 10} C", "", "12", RC_OK},
      {"enum -start 5 A {B 10} C; list $A $B $C", "", "5 10 11", RC_OK},
  });
}

// A zero step, a word that is not an integer and a span beyond 16777216 values are each refused,
// with the message in the printed output.
TEST(ListUtilScripts, Errors) {
  ExpectScriptCases({
      {"range 1 5 0", "range: Step must not be 0 \r\n", "", RC_ERROR},
      {"range a 5", "range: Expected an integer but got 'a' \r\n", "", RC_ERROR},
      {"range 0 9223372036854775807", "range: Size 9223372036854775807 is beyond the limit of 16777216 \r\n", "",
       RC_ERROR},
      {"set a 1; swap a nothere", "swap: Variable 'nothere' not found \r\n", "", RC_ERROR},
      {"enum {A 1 2}", "enum: Invalid constant 'A 1 2' \r\n", "", RC_ERROR},
  });
}
}  // namespace
