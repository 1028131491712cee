// The expr command: joins its words, applies the precedence pass and evaluates.
#include "expr/command_util.h"
#include "expr/commands.h"
#include "expr/expression.h"
#include "expr/expr_messages.h"

// An empty word becomes "{}" so it still reaches the evaluator as an operand; words are joined by
// single blanks.
std::string join_expression_words(int argc, const Value* argv) {
  std::string text;
  for (int k = 1; k < argc; ++k) {
    if (k > 1) text += ' ';
    text += argv[k].empty() ? "{}" : argv[k];
  }
  return text;
}

// rc 1 selects the improper-signs message and any other non-zero code the decompose message.
// runtime picks the "(Runtime)" variants.
bool report_aop_failure(Interp* interp, int rc, const std::string& command, const std::string& text,
                        bool runtime) {
  if (rc == 0) return false;
  const char* format = rc == 1 ? (runtime ? kRuntimeImproperSigns : kImproperSigns)
                               : (runtime ? kRuntimeDecomposeFailed : kDecomposeFailed);
  quarnError(interp, format, command.c_str(), text.c_str());
  return true;
}

QUARN_HANDLER(quarnCommandExpr) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  interp->last_subst_code = 0;
  const std::string joined = join_expression_words(argc, argv);
  // joined stays unchanged so a failure message shows the expression as written, not as rewritten
  // by aop.
  std::string text = joined;
  if (report_aop_failure(interp, aop(text), argv[0], joined, false)) return RC_ERROR;
  if (text.empty()) return quarnSetResult(interp, "");
  std::optional<std::string> value;
  ReturnCode code = expr_evaluate(interp, text, value);
  // An empty value leaves the result as it was. Any other code, or no value, is replaced by the
  // generic failure message below.
  if ((code == RC_OK || code == RC_RETURN) && value) {
    if (!value->empty()) quarnSetResult(interp, std::move(*value));
    return code;
  }
  quarnSetResult(interp, kExprFailed);
  return RC_ERROR;
}
