// Each flow-control command's truth rule, side by side, in script and expression mode.
#include <gtest/gtest.h>

#include <string>

#include "common/script_harness.h"
#include "control/condition.h"
#include "interp/options.h"

namespace {
// One value and the truth expected under each rule. Elseif shares the if column, and the count
// column belongs to for and do.
struct TruthRow {
  const char* value;
  bool if_true, while_true, count_true;
};

// The same values under every rule: they differ on purpose.
const TruthRow kRows[] = {
    {"1", true, true, true},       {"2.5", true, true, true},   {"0.5", true, true, false},
    {"yes", false, true, false},   {"abc", false, true, false}, {"", false, false, false},
    {"0.0", false, false, false},  {"0", false, false, false},  {"-0.", false, false, false},
    {"+-0.0", false, false, false}, {"12abc", true, true, true}, {" 3", true, true, true},
    {"0x10", false, true, false},  {"1e3", true, true, true},    {"-1", true, true, true},
};

// The two words the scripts leave in r, so script results can be compared with the table's bools.
std::string truth_word(bool b) { return b ? "yes" : "no"; }

// The third argument false keeps expression mode off. As an example, 0.5 is true under If and
// While but false under Count. The words yes and abc, and also 0x10, are true only under While,
// while 12abc is true under every rule.
TEST(TruthRules, ValuesUnderEachRule) {
  for (const TruthRow& row : kRows) {
    SCOPED_TRACE(std::string("value '") + row.value + "'");
    EXPECT_EQ(truth_of(row.value, TruthRule::If, false), row.if_true);
    EXPECT_EQ(truth_of(row.value, TruthRule::Elseif, false), row.if_true);
    EXPECT_EQ(truth_of(row.value, TruthRule::While, false), row.while_true);
    EXPECT_EQ(truth_of(row.value, TruthRule::Count, false), row.count_true);
  }
}

// With expression mode on, While drops its script-mode reading: yes and 0.5 become false and 7
// stays true.
TEST(TruthRules, WhileReadsAnIntegerInExpressionMode) {
  EXPECT_FALSE(truth_of("yes", TruthRule::While, true));
  EXPECT_FALSE(truth_of("0.5", TruthRule::While, true));
  EXPECT_TRUE(truth_of("7", TruthRule::While, true));
}

// The scripts run each command with the condition `set c`, whose result is the value.
TEST(TruthRules, CommandsApplyTheirOwnRule) {
  // Each script seeds c with the row's value, sets n to 0 and sets r to no, so an untaken branch
  // leaves no in r.
  for (const TruthRow& row : kRows) {
    const std::string set = std::string("set c {") + row.value + "}; set n 0; set r no; ";
    const std::string if_script = set + "if {set c} {set r yes}; set r";
    const std::string elseif_script = set + "if 0 {} elseif {set c} {set r yes}; set r";
    const std::string while_script = set + "while {set c} {set r yes; break}; set r";
    // for and do run the body before the first test: a true condition gives a second pass.
    const std::string for_script = set + "for {} {set c} {} {incr n; if {> $n 1} break}; set n";
    const std::string do_script = set + "do {incr n; if {> $n 1} break} {set c}; set n";
    const std::string until_script = set + "do {incr n; if {> $n 1} break} until {set c}; set n";
    SCOPED_TRACE(std::string("value '") + row.value + "'");
    EXPECT_EQ(RunScript(if_script).result, truth_word(row.if_true));
    EXPECT_EQ(RunScript(elseif_script).result, truth_word(row.if_true));
    EXPECT_EQ(RunScript(while_script).result, truth_word(row.while_true));
    // With a true condition the body runs, the test passes, and the second pass breaks once n
    // exceeds 1, leaving 2. With a false condition the loop stops after one pass, leaving 1. until
    // reverses this, so a true condition ends the loop after 1 pass.
    EXPECT_EQ(RunScript(for_script).result, row.count_true ? "2" : "1");
    EXPECT_EQ(RunScript(do_script).result, row.count_true ? "2" : "1");
    EXPECT_EQ(RunScript(until_script).result, row.count_true ? "1" : "2");
  }
}

// An evaluator that gives the expression text back, or fails on "bad".
ReturnCode echo_evaluator(Interp*, std::string_view text, std::optional<std::string>& value) {
  if (text == "bad") return RC_ERROR;
  value.emplace(text);
  return RC_OK;
}

// Each test gets the echo evaluator, and the evaluator saved in installed_ is restored afterwards.
class ExpressionConditions : public ::testing::Test {
 protected:
  void SetUp() override { quarn_expression_evaluator = echo_evaluator; }
  void TearDown() override { quarn_expression_evaluator = installed_; }
  // The member initializer runs when the fixture is built, before SetUp replaces the evaluator, so
  // it captures the one that was there before.
  const ExpressionEvaluator installed_ = quarn_expression_evaluator;
  // RunScript resets the options, so the script switches expression mode on itself.
  static ScriptOutcome Run(const std::string& script) {
    return RunScript("option expression on; " + script);
  }
};

// These cases call ExpectScriptCases directly, so each script turns expression mode on itself. The
// echoed text keeps its blanks and line breaks: ` 0.5 ` is true and the 0.0 padded with CR LF is
// false. An empty condition is false, and a blank one leaves r at 1. In the do case, elseif {$n}
// echoes 1 and breaks in the first pass, so n is 1.
TEST_F(ExpressionConditions, RulesOnTheEvaluatorsValue) {
  ExpectScriptCases({
      {"option expression on; set r no; if { 0.5 } {set r yes}; set r", "", "yes", RC_OK},
      {"option expression on; set r no; if {\r\n 0.0\r\n} {set r yes}; set r", "", "no", RC_OK},
      {"option expression on; set r no; if {} {set r yes}; set r", "", "no", RC_OK},
      {"option expression on; set r 1; if { } {set r yes}; set r", "", "1", RC_OK},
      {"option expression on; set r no; if 0 {} elseif 2.5 {set r yes}; set r", "", "yes", RC_OK},
      {"option expression on; set r no; while yes {set r yes; break}; set r", "", "no", RC_OK},
      {"option expression on; set r no; while 3 {set r yes; break}; set r", "", "yes", RC_OK},
      {"option expression on; set n 0; do {incr n; if 0 {} elseif {$n} break} 0.5; set n", "", "1", RC_OK},
  });
}

// Variables and brackets in the condition are replaced before the evaluator sees it: {$v} reaches
// it as 1, and [set x 0] reaches it as 0.
TEST_F(ExpressionConditions, IfConditionIsSubstitutedFirst) {
  EXPECT_EQ(Run("set v 1; set r no; if {$v} {set r yes}; set r").result, "yes");
  EXPECT_EQ(Run("set r no; if {[set x 0]} {set r yes}; set r").result, "no");
}

TEST_F(ExpressionConditions, EvaluatorErrors) {
  // while ends quietly; if returns the error.
  EXPECT_EQ(Run("set n 0; while bad {incr n}; set n").code, RC_OK);
  EXPECT_EQ(Run("if bad {}").code, RC_ERROR);
}

// The evaluator is put back straight after the run and before any check, so the null never reaches
// later tests.
TEST(ExpressionConditionsMissing, RefusedWithoutAnEvaluator) {
  const ExpressionEvaluator installed = quarn_expression_evaluator;
  quarn_expression_evaluator = nullptr;
  ScriptOutcome out = RunScript("option expression on; if 1 {set r yes}");
  quarn_expression_evaluator = installed;
  EXPECT_EQ(out.code, RC_ERROR);
  // The message quotes the condition text, here 1.
  EXPECT_NE(out.output.find("expr: Expression evaluator not available for '1'"), std::string::npos) << out.output;
}
}  // namespace
