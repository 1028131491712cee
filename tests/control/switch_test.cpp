// switch: list and inline forms, comparisons, fall-through, default and errors.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "control/condition.h"
#include "control_fixture.h"
#include "interp/interp.h"

namespace {
// Each case lists the script, the printed output, the result and the return code. Matching is
// exact unless -glob is given, so `a*` matches only the literal `a*`. Numeric strings compare by
// value: 1.0 selects the pattern 1, 010 selects 10 and 0x10 selects 16. A pattern such as $p is
// substituted before comparing, DEFAULT is accepted in any case, and `--` ends the options but can
// still stand as a pattern. An empty body or `{{}}` leaves an empty result.
TEST(Switch, Matching) {
  ExpectScriptCases({
      {"switch b {a {set r 1} b {set r 2} default {set r 3}}", "", "2", RC_OK},
      {"set o {}; foreach w {a b z a} {append o [switch $w {a {set r A} b {set r B} default {set r -}}]}; set o", "", "AB-A",
       RC_OK},
      {"switch z {a {set r 1} DEFAULT {set r 3}}", "", "3", RC_OK},
      {"switch b a {set r 1} b {set r 2}", "", "2", RC_OK},
      {"switch -- b a {set r 1} -- b {set r 2}", "", "2", RC_OK},
      {"switch B {b {set r 1} B {set r 2}}", "", "2", RC_OK},
      {"switch -nocase B {b {set r 1}}", "", "1", RC_OK},
      {"switch -glob hello {x* {set r 1} h?ll* {set r 2}}", "", "2", RC_OK},
      {"switch -glob -nocase HELLO {h* {set r 1}}", "", "1", RC_OK},
      {"switch {a*} {a* {set r 1}}", "", "1", RC_OK},
      {"switch abc {a* {set r 1} default {set r 2}}", "", "2", RC_OK},  // exact by default
      {"switch 1.0 {1 {set r one}}", "", "one", RC_OK},
      {"switch 010 {10 {set r ten}}", "", "ten", RC_OK},
      {"switch 0x10 {16 {set r hex}}", "", "hex", RC_OK},
      {"set p x; switch x {$p {set r var}}", "", "var", RC_OK},
      {"switch hi {hi {set r $this}}", "", "hi", RC_OK},
      // bodies kept with the list stay right when the list also serves as a dictionary, and
      // `this` is set in the frame the switch runs in
      {"set l {a {set r 1} b {set r 2}}; list [switch a $l] [dict get $l b] [switch b $l] [switch a $l]", "",
       "1 {set r 2} 2 1", RC_OK},
      {"proc p {v} {switch $v {x {set this}}}; list [p x] [switch y {y {set this}}] [p x] $this", "", "x y x y", RC_OK},
      {"switch b {a {set r 1} b {} c {set r 3}}", "", "", RC_OK},
      {"switch b {a {set r 1} b {{}} c {set r 3}}", "", "", RC_OK},
      // Options anywhere; with the list form they may follow the list.
      {"switch HI {hi {set r 1}} -nocase", "", "1", RC_OK},
  });
}

// A body of `-` passes control to the next pattern's body. With switch b, the pattern b is matched
// directly and the body `set r ab` runs. With -glob, ax matches a* and then runs zzz's body even
// though zzz itself does not match.
TEST(Switch, FallThrough) {
  ExpectScriptCases({
      {"switch a {a - b {set r ab} c {set r c}}", "", "ab", RC_OK},
      {"switch b {a - b {set r ab} c {set r c}}", "", "ab", RC_OK},
      {"switch a {a - b - c {set r abc}}", "", "abc", RC_OK},
      {"switch -glob ax {a* - zzz {set r z} q {set r q}}", "", "z", RC_OK},
      {"switch -glob ax {a* - zzz - y {set r y}}", "", "y", RC_OK},
  });
}

// The proc returns 2, so return ends only the switch body. break leaves the enclosing while after
// one pass, so n is 1. When the bracket in `set x [break]` stops short, the result stays a, the
// switch value.
TEST(Switch, CodesAndResult) {
  ExpectScriptCases({
      // return inside a body ends the switch only.
      {"proc p {} {switch a {a {return 1}}; return 2}; p", "", "2", RC_OK},
      {"switch a {a {error oops}}", "", "oops", RC_ERROR},
      {"set n 0; while 1 {incr n; switch a {a break}}; set n", "", "1", RC_OK},
      // A bracket that stopped short inside the body leaves the value as the result.
      {"switch a {a {set x [break]}}", "", "a", RC_OK},
  });
}

// A missing default is an error even when the case list is empty. A default placed before another
// pattern is rejected. Three words after the value give the odd-pair message with that count, and
// a value with no cases is an argument-count error whether or not options come before it.
TEST(Switch, Errors) {
  ExpectScriptCases({
      {"switch z {a {set r 1}}", "switch: No matching case for 'z'. (Include a 'default' case) \r\n", "", RC_ERROR},
      {"switch z {}", "switch: No matching case for 'z'. (Include a 'default' case) \r\n", "", RC_ERROR},
      {"switch a {default {set r 1} a {set r 2}}", "switch: default statement must appear last \r\n", "", RC_ERROR},
      {"switch a {a {set r 1} b}", "switch: Error: Odd number of switch argument pairs (3) \r\n", "", RC_ERROR},
      {"switch a", "switch: Invalid argument count \r\n", "", RC_ERROR},
      {"switch -glob a", "switch: Invalid argument count \r\n", "", RC_ERROR},
  });
  // The inline form `a b {} c` has three words after the value, so they cannot pair into patterns
  // and bodies.
  ExpectArgErrors({"switch", "switch a b {} c"});
}

// Evaluator for -eval patterns: it turns 1+2 into 3, fails on bad, and gives any other text back
// unchanged.
ReturnCode sum_evaluator(Interp*, std::string_view text, std::optional<std::string>& value) {
  if (text == "1+2") value.emplace("3");
  else if (text == "bad") return RC_ERROR;
  else value.emplace(text);
  return RC_OK;
}

TEST(Switch, EvalPatterns) {
  // quarn_expression_evaluator is process-wide, so the previous evaluator is kept here and put
  // back after the cases, for the tests that follow.
  const ExpressionEvaluator installed = quarn_expression_evaluator;
  quarn_expression_evaluator = sum_evaluator;
  // With -eval each pattern goes through the evaluator first: {1+2} becomes 3 and matches the
  // value 3. The evaluator's failure on bad makes the switch fail with an empty result.
  ExpectScriptCases({
      {"switch -eval 3 {{1+2} {set r three}}", "", "three", RC_OK},
      {"switch -eval 3 {bad {set r three}}", "", "", RC_ERROR},
  });
  quarn_expression_evaluator = installed;
}
}  // namespace
