// Conditions of `?`: scripts, or expressions when the expression option is on.
#include "expr/condition.h"

#include <string>

#include "interp/options.h"

namespace {
bool is_edge_space(char c) { return c == '\r' || c == '\n' || c == '\t' || c == ' '; }

// The condition without surrounding CR, LF, tab and blank, and without inner CR LF pairs.
std::string tidy_expression(std::string_view text) {
  while (!text.empty() && is_edge_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_edge_space(text.back())) text.remove_suffix(1);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      ++i;
    else
      out += text[i];
  }
  return out;
}

// Evaluates substituted expression text; the value becomes the result.
// This is where the expression evaluator plugs in; without it, expression mode is refused.
ReturnCode evaluate_expression(Interp* interp, std::string_view text) {
  quarnError(interp, "expr: Expression evaluator not available for '%.*s'\r\n", static_cast<int>(text.size()),
             text.data());
  return RC_ERROR;
}
}  // namespace

ReturnCode eval_condition(Interp* interp, std::string_view condition) {
  if (!quarn_options.expression_mode) return quarnEval(interp, condition);
  ReturnCode code = quarnEval(interp, tidy_expression(condition), true);
  if (code != RC_OK) return code;
  std::string substituted = interp->result;
  if (substituted.empty()) return RC_OK;
  return evaluate_expression(interp, substituted);
}
