// Conditions of the flow-control commands and of `?`: a script whose result is tested (the
// start-up mode) or, with the expression option on, an expression. Each command has its own
// truth rule. The expression evaluator plugs in here, and only here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interp/interp.h"

enum class TruthRule {
  If,      // if and ?: the leading floating-point number is not 0
  Elseif,  // elseif: as If; an expression goes to the evaluator as written
  While,   // while: scripts are false only for "" or a text of "0", "+", "-", "."
  Count,   // do, for: the leading decimal integer is not 0
};

// Evaluates a condition in the current frame and sets `truth` by the rule. Returns the
// evaluation's code (the callers decide which codes end them); the result holds the
// condition's value. An expression error under While ends the loop: RC_OK, false.
ReturnCode eval_condition(Interp* interp, const Value& text, TruthRule rule, bool& truth);
// The same for a condition a loop tests again and again.
ReturnCode eval_condition(Interp* interp, RepeatedScript& condition, TruthRule rule, bool& truth);

// Evaluates an expression (switch -eval, expression-mode conditions); value receives the
// value, or stays empty when the evaluator produced none.
ReturnCode eval_expression(Interp* interp, std::string_view text, std::string& value);

// The expression evaluator's entry (expr_evaluate), installed by the expression layer;
// while it is null every expression is refused with RC_ERROR.
using ExpressionEvaluator = ReturnCode (*)(Interp* interp, std::string_view text, std::optional<std::string>& value);
extern ExpressionEvaluator quarn_expression_evaluator;

// Called with a condition read as a script (expression mode off) before its first run (until
// the text is kept compiled), while set: a program's way to warn about conditions written for
// the other mode. Null by default.
using ConditionCheck = void (*)(Interp* interp, const Value& text);
extern ConditionCheck quarn_condition_check;

// For a condition that reads like an infix comparison ("$i < 3", "1 > 2": a number or a
// variable, then a comparison or logic operator, then more), which as a script only gives
// its first word: the same test in prefix form ("< $i 3"), or "" when it has no simple one.
// Nothing for any other condition.
std::optional<std::string> infix_condition_fix(std::string_view text);

// The truth rules on a value, shared with tests.
bool truth_of(std::string_view value, TruthRule rule, bool expression);
