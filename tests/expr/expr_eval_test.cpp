// The expr command and the left-to-right evaluator behind conditions: precedence after the
// precedence pass, number kinds, error reports, data from commands kept as data, and
// expressions too large or too deep.
#include <gtest/gtest.h>

#include <string>

#include "common/script_harness.h"
#include "expr/expr_messages.h"
#include "interp/interp.h"

namespace {

TEST(ExprEval, PrecedenceAndAssociativity) {
  // Multiplication binds tighter than addition, but a comparison takes only the operand right
  // after it: 3 == 1 + 2 is (3==1)+2 = 2, and 1 + 2 < 2*3 is 3 < 6 = 1. 2 ** 3 ** 2 groups left,
  // giving 8^2 = 64, and the minus in -2 ** 2 belongs to the literal, giving 4.
  ExpectScriptCases({
      {"expr 1 + 2 * 3", "", "7", RC_OK},
      {"expr (1 + 2) * 3", "", "9", RC_OK},
      {"expr 2 * 3 + 1", "", "7", RC_OK},
      {"expr 10 - 4 - 3", "", "3", RC_OK},
      {"expr 1 + 2 == 3", "", "1", RC_OK},
      {"expr 3 == 1 + 2", "", "2", RC_OK},  // (3 == 1) + 2
      {"expr 1 < 2 * 3", "", "3", RC_OK},   // (1 < 2) * 3
      {"expr 1 + 2 < 2 * 3", "", "1", RC_OK},
      {"expr 1 && 0 || 1", "", "1", RC_OK},
      {"expr 0 || 1 && 0", "", "0", RC_OK},
      {"expr (1 && 0) + 1", "", "1", RC_OK},
      {"expr {[&& 1 0] || 1}", "", "1", RC_OK},  // "&&" inside a command is not split
      {"expr 2 * 3 - 8 / 2 * 2", "", "-2", RC_OK},
      {"expr -2 ** 2", "", "4", RC_OK},
      {"expr 2 ** 3 ** 2", "", "64", RC_OK},
      {"expr 3+3+1", "", "7", RC_OK},
      {"expr -5 + 3", "", "-2", RC_OK},
      {"expr 1 - -2", "", "3", RC_OK},
      {"expr {[+ 1 2]*2}", "", "6", RC_OK},
      {"expr ~0 + 1", "", "1", RC_OK},
      {"expr ~0", "", "-1", RC_OK},
      {"set a 3; set b 4; expr {$a + 2 * $b}", "", "11", RC_OK},
      {"set a 3; expr {-$a + 10}", "", "7", RC_OK},
      {"set a 3; expr {$a * (2 + $a) - 1}", "", "14", RC_OK},
  });
}

// Conditions in expression mode, `?` and `let` skip the precedence pass.
TEST(ExprEval, ConditionsReadStrictlyLeftToRight) {
  ExpectScriptCases({
      {"option expression on; if {2 + 2 * 2 == 8} {set r ltr} else {set r prec}", "", "ltr", RC_OK},
      {"option expression on; set x 1; ? {$x+1 == 2} {set r yes} {set r no}", "", "yes", RC_OK},
      {"option expression on; set x 3; while {$x > 0} {incr x -1}; set x", "", "0", RC_OK},
      {"option expression on; set n 0; for {set i 0} {$i < 4} {incr i} {incr n 2}; set n", "", "8", RC_OK},
      {"let v = 1 + 2 * 3; set v", "", "9", RC_OK},
  });
}

TEST(ExprEval, OperandsAndResultKinds) {
  // Integer operands divide with truncation, and a point makes a float. `eq`/`ne` compare text,
  // and an empty expression returns "{}". A bare variable name reads its value, two words with no
  // operator are returned as they are, `?:` with braced scripts runs the chosen one, and "y = 9"
  // assigns.
  ExpectScriptCases({
      {"expr 7 / 2", "", "3", RC_OK},
      {"expr 7.0 / 2", "", "3.500000000000000", RC_OK},
      {"expr 1.5 + 1", "", "2.500000000000000", RC_OK},
      {"expr 5 % 3", "", "2", RC_OK},
      {"expr 0x10 + 1", "", "17", RC_OK},
      {"expr abc eq abc", "", "1", RC_OK},
      {"expr {abc ne \"a b\"}", "", "1", RC_OK},
      {"expr {}", "", "{}", RC_OK},
      {"expr {{} eq \"\"}", "", "1", RC_OK},
      {"set v 16; expr {$v}", "", "16", RC_OK},
      {"set v 1; expr {$v ? 10 : 20}", "", "10", RC_OK},
      {"set v 0; expr {$v ? 10 : 20}", "", "20", RC_OK},
      {"set x 5; expr x", "", "5", RC_OK},
      {"expr 1 2", "", "1 2", RC_OK},
      {"expr 1 ? 10 : 20", "", "10", RC_OK},
      {"expr 0 ? 10 : 20", "", "20", RC_OK},
      {"expr 1 ? {set r yes} : {set r no}; set r", "", "yes", RC_OK},
      {"expr {[list a b]}", "", "a b", RC_OK},
      {"set y 2; expr {y = 9}; set y", "", "9", RC_OK},
  });
}

TEST(ExprEval, ErrorsAreReported) {
  // Failures return kExprFailed or an empty result with RC_ERROR. The bracket-mismatch messages
  // end in a bare "\n", unlike the others.
  ExpectScriptCases({
      {"expr 7 / 0", "Integer division by zero (7 / 0) \r\n", kExprFailed, RC_ERROR},
      {"expr (1 / 0) + 1", "Integer division by zero (1 / 0) \r\n", kExprFailed, RC_ERROR},
      {"expr 1 --- 2", "expr: Improper combination of + or - in '1 --- 2' \r\n", "", RC_ERROR},
      {"expr {1 ?= 2}", "expr: Unhandled operator '?=' arity '0' \r\n", kExprFailed, RC_ERROR},
      {"expr nosuch(1)", "", kExprFailed, RC_ERROR},
      {"expr sqrt(-1)", "sqrt(-1): Domain error \r\n", kExprFailed, RC_ERROR},
      {"expr max(,1)", "expr: Empty expression \r\n", kExprFailed, RC_ERROR},
      {"option expression on; if {(1} {set r a} else {set r b}", "expr: bracket mismatch: '(1' - 1 too many (\n", "",
       RC_ERROR},
      {"option expression on; if {1)} {set r a} else {set r b}", "expr: bracket mismatch: '1)' - 1 too many )\n", "",
       RC_ERROR},
  });
}

// Reports that name the line of the statement reporting them.
TEST(ExprEval, ReportsWithSourceLine) {
  struct Case {
    const char* script;
    const char* report;
  };
  // Each report starts with "expr@" and a location that varies, so only that start and the fixed
  // tail are checked.
  for (const Case& c : {
           Case{"expr {[error boom] + 1}", ": Code 1 (error) returned from sub-expression 'error boom' \r\n"},
           Case{"expr {!}", ": Missing operand at '!' (arity 1) \r\n"},
           Case{"expr {1 <}", ": Missing operand at '<' (arity 2) \r\n"},
       }) {
    ScriptOutcome got = RunScript(c.script);
    EXPECT_EQ(got.output.rfind("expr@", 0), 0u) << c.script << ": " << got.output;
    EXPECT_NE(got.output.find(c.report), std::string::npos) << c.script << ": " << got.output;
    EXPECT_EQ(got.code, RC_ERROR) << c.script;
  }
}

// What a command returns is an operand, never substituted again nor run as a script.
TEST(ExprEval, CommandResultsStayData) {
  // The text returned by [set d] is compared as it is; the inner [set hit 1] is never run and
  // "$hit" is never replaced by 7.
  ExpectScriptCases({
      {"set d {[set hit 1]}; set hit 0; expr {[set d] eq 1}; set hit", "", "0", RC_OK},
      {"set d {\"[set hit 1]\"}; set hit 0; expr {[set d] eq 1}; set hit", "", "0", RC_OK},
      {"set d {[set hit 1]}; set hit 0; list [expr {1 ? [set d] : 0}] $hit", "", "{[set hit 1]} 0", RC_OK},
      {"set d {$hit}; set hit 7; expr {[set d] eq 7}", "", "0", RC_OK},
      {"set hit 7; expr {$hit eq 7}", "", "1", RC_OK},
  });
}

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += piece;
  return out;
}

TEST(ExprEval, LargeExpressionsStayBounded) {
  // Long flat chains stay within bounds: 1 + 10000*6 = 60001, and 1 - 10000 = -9999. 900 nested
  // parentheses stay under the nesting limit.
  EXPECT_EQ(RunScript("expr {1" + repeat(" + 2 * 3", 10000) + "}").result, "60001");
  EXPECT_EQ(RunScript("expr {1" + repeat(" - 1", 10000) + "}").result, "-9999");
  EXPECT_EQ(RunScript("expr {1" + repeat(" && 1", 5000) + "}").result, "1");
  EXPECT_EQ(RunScript("expr " + repeat("(", 900) + "1 + 1" + repeat(")", 900)).result, "2");
}

TEST(ExprEval, DeepNestingIsRefused) {
  // 1500 levels exceed the 1000 limit. A bare number is refused for depth, while a nested sum
  // fails earlier in the decomposer, which quotes the start of the text; nested calls also hit the
  // depth limit.
  const std::string deep = repeat("(", 1500) + "1" + repeat(")", 1500);
  ScriptOutcome plain = RunScript("expr {" + deep + "}");
  EXPECT_EQ(plain.output, "expr: Nesting too deep (more than 1000 levels) \r\n");
  EXPECT_EQ(plain.code, RC_ERROR);
  const std::string sum = repeat("(", 1500) + "1 + 1" + repeat(")", 1500);
  ScriptOutcome grouped = RunScript("expr {" + sum + "}");
  EXPECT_EQ(grouped.output.rfind("expr: Failed to decompose expression '(((", 0), 0u);
  EXPECT_EQ(grouped.code, RC_ERROR);
  ScriptOutcome call = RunScript("expr {" + repeat("abs(", 1500) + "1" + repeat(")", 1500) + "}");
  EXPECT_EQ(call.output, "expr: Nesting too deep (more than 1000 levels) \r\n");
  EXPECT_EQ(call.code, RC_ERROR);
}
}  // namespace
