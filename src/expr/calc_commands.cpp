// calc, explain, funct and arity: the prefix rewriting and the functions as commands.
#include "expr/command_util.h"
#include "expr/commands.h"
#include "expr/expr_internal.h"
#include "expr/expr_messages.h"
#include "expr/expression.h"

namespace {
// Restores the optimisation switch on scope exit.
struct OptimiseOff {
  // Members are initialised before the constructor body runs, so this captures the switch as it
  // was on entry, and the destructor puts that value back.
  bool saved = quarn_expr_optimise;
  OptimiseOff() { quarn_expr_optimise = false; }
  ~OptimiseOff() { quarn_expr_optimise = saved; }
};

// Precedence pass and prefix rewriting; false after reporting a failure.
bool to_prefix(Interp* interp, const std::string& command, std::string text, bool runtime, std::string& prefix) {
  // This copy is kept so that failure messages quote the expression as it was given.
  const std::string original = text;
  if (report_aop_failure(interp, aop(text), command, original, runtime)) return false;
  if (DecomposeExpression(interp, text, prefix, command.c_str()) == 0) return true;
  quarnError(interp, runtime ? kRuntimeDecomposeFailed : kDecomposeFailed, command.c_str(), original.c_str());
  return false;
}

ReturnCode explain(Interp* interp, const std::string& command, const std::string& text) {
  // Folding is off while explaining, so a constant expression comes back in prefix form instead of
  // being evaluated into its value.
  OptimiseOff off;
  std::string prefix;
  if (!to_prefix(interp, command, text, false, prefix)) return RC_ERROR;
  return quarnSetResult(interp, std::move(prefix));
}
}  // namespace

QUARN_HANDLER(quarnCommandCalc) {
  QUARN_MARK();
  if (argc < 2) return RC_OK;
  // A trailing "-explain" with at least one word before it shows the prefix form instead of
  // running it. Passing argc - 1 leaves that last word out of the joined text.
  if (argc > 2 && argv[argc - 1] == "-explain") return explain(interp, argv[0], join_expression_words(argc - 1, argv));
  std::string text;
  // The words are concatenated with no separator, and every comma then becomes a blank. The
  // decomposer therefore finds no top-level comma and treats the text as one expression.
  for (int k = 1; k < argc; ++k) text += argv[k];
  for (char& c : text)
    if (c == ',') c = ' ';
  std::string prefix;
  if (!to_prefix(interp, argv[0], text, true, prefix)) return RC_ERROR;
  if (!prefix.empty()) quarnEval(interp, prefix);  // its result stands; its code does not
  return RC_OK;
}

QUARN_HANDLER(quarnCommandExplain) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return explain(interp, argv[0], join_expression_words(argc, argv));
}

QUARN_HANDLER(quarnCommandFunct) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string& name = argv[1];
  // Only names the expression functions accept, plus "error", can be called. The remaining words
  // are joined as "(a,b,...)"; for example "funct max 3 4" hands "(3,4)" to the function caller,
  // starting at cursor 0.
  if (!expr_function_name(name, true) && name != "error") {
    quarnError(interp, "%s: %s is not a funct\r\n", argv[0].c_str(), name.c_str());
    return RC_ERROR;
  }
  std::string call = "(";
  for (int k = 2; k < argc; ++k) {
    if (k > 2) call += ',';
    call += argv[k];
  }
  call += ')';
  ExprText expr = literal_expr_text(call);
  size_t cursor = 0;
  int code = 0;
  std::optional<std::string> value = expr_call_function(interp, name, expr, cursor, expr.text.size(), code, 0);
  if (!value) {
    // On failure the result is emptied and the code set by the call is ignored.
    quarnSetResult(interp, "");
    return RC_ERROR;
  }
  return quarnSetResult(interp, std::move(*value));
}

QUARN_HANDLER(quarnCommandArity) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // No check is made that the name is a function; the result is whatever arity the lookup reports.
  return set_number_result(interp, format_int64(expr_function_arity(argv[1])));
}
