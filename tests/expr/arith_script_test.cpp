// The arithmetic commands as scripts use them: nested in brackets, on variables, and
// with their error codes travelling out of the script.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "control/condition.h"
#include "interp/interp.h"

namespace {
TEST(ArithScripts, NestedCommandsAndVariables) {
  // Each case gives a script, the console text it must print, its final result and its return
  // code. Operand text picks the mode, so `0x10` plus `&b11` is 16 + 3 = 19 in integer mode, while
  // `1.5` plus 1 gives a float printed with fifteen decimals. Both `incr` and `+=` write back to
  // the variable, so 5 + 1 + 10 leaves x at 16.
  ExpectScriptCases({
      {"+ [* 2 3] [- 10 4]", "", "12", RC_OK},
      {"&& [== 1 1] [> 200 100]", "", "1", RC_OK},
      {"set a 0x10; + $a &b11", "", "19", RC_OK},
      {"set x 5; incr x; incr x 10; set x", "", "16", RC_OK},
      {"set x 1.5; += x 1; set x", "", "2.500000000000000", RC_OK},
      {"set x 5; += x 2; *= x 3", "", "21", RC_OK},
      {"set n 9; +++ n; set n", "", "10", RC_OK},
      {"lt 2 10", "", "0", RC_OK},
      {"< 2 10", "", "1", RC_OK},
      {"== {} {}", "", "1", RC_OK},
      {"eq {} \"\"", "", "1", RC_OK},
      {"ne 5-5-5 \"\"", "", "1", RC_OK},
      {"! [eqi ABC abc]", "", "0", RC_OK},
      {"list [eqi ABC abc] [gei a B] [lt b a] [ne x x] [eq a -nocase] [eq -x -x]", "", "1 0 0 0 0 1", RC_OK},
      {"round [/ 7.0 2]", "", "4", RC_OK},
      {"double [fib 10]", "", "55.000000000000000", RC_OK},
  });
}

TEST(ArithScripts, ChoiceRunsOneScript) {
  // `?` runs the first script when the condition reads non-zero and the second otherwise; a ":"
  // word between the scripts is accepted. A braced condition is run as a script and its result
  // read as a number, so a condition of 0.5 still picks the first script. An error in the
  // condition or in the chosen script ends with RC_ERROR and the result 0 left by the division.
  ExpectScriptCases({
      {"? 1 {set r a} {set r b}", "", "a", RC_OK},
      {"? 0 {set r a} : {set r b}", "", "b", RC_OK},
      {"? 0 {set r a} {set r b}; set r", "", "b", RC_OK},
      {"? 0.5 {set r a} {set r b}", "", "a", RC_OK},
      {"? {setresult true} {set r a} {set r b}", "", "b", RC_OK},  // "true" reads 0.0
      {"? true {set r a} {set r b}", "", "a", RC_OK},               // the command true gives 1
      {"? {== 2 2} {set r yes} {set r no}", "", "yes", RC_OK},
      {"? {setresult {}} {set r a} {set r b}", "", "", RC_OK},
      {"? {/ 1 0} {set r a} {set r b}", "Integer division by zero (1 / 0) \r\n", "0", RC_ERROR},
      {"? 1 {/ 1 0} {set r b}", "Integer division by zero (1 / 0) \r\n", "0", RC_ERROR},
  });
}

// An evaluator that gives the expression text back, or fails on "bad".
ReturnCode echo_evaluator(Interp*, std::string_view text, std::optional<std::string>& value) {
  // Failing on "bad" lets a case check that an evaluator error carries out of `?` as RC_ERROR.
  if (text == "bad") return RC_ERROR;
  value.emplace(text);
  return RC_OK;
}

// In expression mode the condition is tidied and substituted as for `if`, then evaluated.
TEST(ArithScripts, ChoiceInExpressionMode) {
  // The evaluator is a process-wide global, so it is saved here and put back at the end; otherwise
  // later tests would run with the echo evaluator or with none.
  const ExpressionEvaluator installed = quarn_expression_evaluator;
  quarn_expression_evaluator = echo_evaluator;
  // The condition "\r\n $v \r\n" is trimmed and $v is substituted before evaluation, so the
  // evaluator sees "0.5", which reads non-zero and picks a. A blank condition runs neither script,
  // so r keeps its earlier x.
  ExpectScriptCases({
      {"option expression on; set v 0.5; ? {\r\n $v \r\n} {set r a} {set r b}", "", "a", RC_OK},
      {"option expression on; ? {[setresult 0]} {set r a} : {set r b}", "", "b", RC_OK},
      {"option expression on; set r x; ? { } {set r a} {set r b}; set r", "", "x", RC_OK},
      {"option expression on; ? bad {set r a} {set r b}", "", "", RC_ERROR},
  });
  // With no evaluator installed, expression mode does not fall back to reading the number itself;
  // it fails and names the condition text.
  quarn_expression_evaluator = nullptr;
  ScriptOutcome out = RunScript("option expression on; ? 1 {set r a} {set r b}");
  EXPECT_EQ(out.code, RC_ERROR);
  EXPECT_NE(out.output.find("expr: Expression evaluator not available for '1'"), std::string::npos) << out.output;
  quarn_expression_evaluator = installed;
}

TEST(ArithScripts, ErrorsLeaveTheScript) {
  // An error stops the script at once, so "set after 1" never runs and the result stays the 0 left
  // by the division. `catch` turns the error into RC_OK with result 1, but the message is still
  // printed.
  ExpectScriptCases({
      {"/ 1 0; set after 1", "Integer division by zero (1 / 0) \r\n", "0", RC_ERROR},
      {"incr y", "incr: 'y' is neither scalar variable or number \r\n", "", RC_ERROR},
      {"set x 1.5; &= x 1", "&=: Unhandled float operator \r\n", "1.5", RC_ERROR},
      {"catch {mode a b c}", "mode: Series has no mode \r\n", "1", RC_OK},
      {"catch {fmod 7 -3}", "fmod: Division by zero \r\n", "1", RC_OK},
      {"catch {+ 1}", "Wrong number of args (2) for '+'\r\n\r\nArg\tValue\r\n0:\t+\r\n1:\t1\r\n\r\n"
                      "Arguments may need enclosing [] {} or \"\". Try: help +\r\n", "6", RC_OK},
  });
}
}  // namespace

namespace {
TEST(ArithScripts, IncrementsOnArrayElements) {
  // The array layer is probed first; when setting an element fails, the test is skipped instead of
  // reporting every case as failed.
  if (RunScript("set a(1) 5").code != RC_OK) GTEST_SKIP() << "no array layer in this build";
  // `-width` masks the element after the step: 250 + 10 = 260, and 260 masked to 8 bits is 4.
  // Likewise 65535 + 1 in 16 bits is 0, and -1 in 32 bits prints as 4294967295. `-unsigned` prints
  // 0 - 1 as 2^64 - 1. Element values must be plain decimal, so "0x10" is refused here even though
  // a scalar holding it can be incremented.
  ExpectScriptCases({
      {"set a(1) 5; incr a(1); set a(1)", "", "6", RC_OK},
      {"set a(1) 5; decr a(1) 2", "", "3", RC_OK},
      {"set a(k) 2.5; ++ a(k)", "", "3", RC_OK},
      {"set a(1) 250; incr a(1) 10 -width 8", "", "4", RC_OK},
      {"set a(1) 65535; incr a(1) 1 -width 16; set a(1)", "", "0", RC_OK},
      {"set a(1) -1; incr a(1) 0 -width 32", "", "4294967295", RC_OK},
      {"set a(1) 0; decr a(1) 1 -unsigned", "", "18446744073709551615", RC_OK},
      {"set a(1) x; incr a(1)", "incr: Array argument 'x' is not a number \r\n", "x", RC_ERROR},
      {"set a(1) 0x10; incr a(1)", "incr: Array argument '0x10' is not a number \r\n", "0x10", RC_ERROR},
      {"set a(1) 1; incr a(2)", "incr: 'a(2)' is neither scalar variable or number \r\n", "1", RC_ERROR},
  });
}
}  // namespace
