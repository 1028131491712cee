// The expression machinery shared by `expr`, expression-mode conditions, `let`, `calc`
// and the preprocessor's rewriting of bracketed `expr` and `calc`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interp/interp.h"

// The precedence pass: inserts parentheses. 0 when done (text replaced, or left as it was),
// 1 for an improper combination of "+" and "-", another non-zero value for other failures.
int aop(std::string& text);

// Evaluates an infix expression strictly left to right (no precedence pass). `value` must be
// empty on entry; on return it holds the value, or nothing. The code is also left in
// interp->last_subst_code.
ReturnCode expr_evaluate(Interp* interp, std::string_view text, std::optional<std::string>& value);

// Rewrites an infix expression (after `aop`) into nested prefix commands in `out`, folding
// constant parts while the optimisation switch is on. 0 on success, 1 on failure.
int DecomposeExpression(Interp* interp, std::string_view text, std::string& out, const char* context);

// The optimisation switch of DecomposeExpression: on at start-up, off while `explain` runs.
extern bool quarn_expr_optimise;
