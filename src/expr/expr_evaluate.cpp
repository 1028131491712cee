// expr_evaluate: prepares an expression (braced stretches kept, bracket commands run and
// their results copied in as data), checks its parentheses and scans it.
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "expr/expression.h"
#include "expr/expr_internal.h"
#include "interp/options.h"

namespace {
bool passes(ReturnCode code) { return code == RC_OK || code == RC_RETURN || code == RC_CONTINUE; }

// Runs the bracket command `content`; appends its result as data. Returns -1 to go on,
// or the code that ends the evaluation.
int run_bracket(Interp* interp, std::string_view content, ExprText& out) {
  ReturnCode code = quarnEval(interp, content);
  if (content.find('[') != std::string_view::npos) {
    // nested commands: a failure copies nothing and the expression goes on, but an
    // exit or stop still ends it
    if (code == RC_EXIT || code == RC_STOP) return code;
    if ((code == RC_OK || code == RC_CONTINUE) && !interp->result.empty()) out.append(interp->result, true);
    return -1;
  }
  interp->last_subst_code = code;
  if (!passes(code)) {
    QUARN_MARK();
    quarnError(interp, "expr@%li: Code %i (%s) returned from sub-expression '%.*s'\r\n", static_cast<long>(quarn_line),
               code, quarnCodeName(interp, code), static_cast<int>(content.size()), content.data());
    return code;
  }
  out.append(interp->result, true);
  return -1;
}

// Builds the text the scanner reads. Returns -1, or the code of a failed bracket command.
int prepare(Interp* interp, std::string_view text, ExprText& out) {
  out.text.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t special = text.find_first_of("{[", i);
    if (special == std::string_view::npos) special = text.size();
    out.append(text.substr(i, special - i), false);
    i = special;
    if (i >= text.size()) break;
    char prev = i > 0 ? text[i - 1] : '\0';
    if (prev == '\\' || (text[i] == '{' && prev == '$')) {
      out.append(text.substr(i, 1), false);
      ++i;
      continue;
    }
    char close_char = text[i] == '{' ? '}' : ']';
    size_t close = expr_find_closing(text, i, text[i], close_char);
    size_t stop = close == std::string_view::npos ? text.size() : close;
    if (text[i] == '{') {  // the opening brace is left out, the closing one ends the operand
      out.append(text.substr(i + 1, stop + (close == std::string_view::npos ? 0 : 1) - i - 1), false);
    } else {
      int code = run_bracket(interp, text.substr(i + 1, stop - i - 1), out);
      if (code >= 0) return code;
      out.append(" ", false);
    }
    i = stop + 1;
  }
  return -1;
}

// "(" count minus ")" count.
long parenthesis_balance(std::string_view text) {
  long balance = 0;
  for (char c : text) balance += c == '(' ? 1 : c == ')' ? -1 : 0;
  return balance;
}

ReturnCode finish(Interp* interp, ReturnCode code) {
  interp->last_subst_code = code;
  return code;
}
}  // namespace

ReturnCode expr_evaluate(Interp* interp, std::string_view text, std::optional<std::string>& value) {
  QuarnLineGuard line_guard;
  if (text.empty()) return interp->last_subst_code;
  interp->last_subst_code = 0;
  ExprText prepared;
  int failed = prepare(interp, text, prepared);
  if (failed >= 0) return finish(interp, failed);
  long balance = parenthesis_balance(prepared.text);
  if (balance != 0) {
    if (quarn_options.error_display || quarn_options.verbose)
      ConsolePrintf("expr: bracket mismatch: '%s' - %li too many %s", prepared.text.c_str(), std::labs(balance),
                    balance > 0 ? "(\n" : ")\n");
    return finish(interp, RC_ERROR);
  }
  int scan_code = 0;
  value = expr_scan(interp, prepared, 0, prepared.text.size(), scan_code, 0);
  if (scan_code != 0) return finish(interp, RC_ERROR);
  if (interp->last_subst_code == 0) return finish(interp, value ? RC_OK : RC_ERROR);
  return finish(interp, interp->last_subst_code);
}
