// Calling an expression function from an expression: reading its argument list,
// evaluating the arguments and reporting misuse.
#include <string>

#include "console/console.h"
#include "expr/expr_internal.h"
#include "expr/function_table.h"
#include "interp/options.h"

namespace {
constexpr const char* kZeroFloat = "0.000000000000000";

bool error_display_on() { return quarn_options.error_display || quarn_options.verbose; }

// The first comma outside nested parentheses in [begin, end), or end.
size_t top_level_comma(std::string_view text, size_t begin, size_t end) {
  // Only parentheses raise the depth. At most two arguments are read, so only the first top-level
  // comma matters.
  int depth = 0;
  for (size_t i = begin; i < end; ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    if (text[i] == ',' && depth == 0) return i;
  }
  return end;
}

FunctionValue no_argument(const FunctionSpec& f) {
  // With no arguments, "rand" gives random_fraction() and every other function gives the zero
  // string.
  if (std::string_view(f.name) == "rand") return random_fraction();
  return std::string(kZeroFloat);
}

FunctionValue one_argument(Interp* interp, const FunctionSpec& f, const std::string& t) {
  if (f.one) return f.one(interp, f.name, t);
  quarnError(interp, "function: Error, wrong # of args (%li) for '%s'\r\n", 1L, f.name);
  return std::string(kZeroFloat);
}

FunctionValue two_arguments(Interp* interp, const FunctionSpec& f, const std::string& a, const std::string& b) {
  if (f.two) return f.two(interp, a, b);
  quarnError(interp, "Error: Wrong number of arguments (%li) for function '%s'\r\n", 2L, f.name);
  return std::string("0");
}
}  // namespace

bool expr_is_function(std::string_view name) { return find_function(name, false) != nullptr; }

const char* expr_function_name(std::string_view name, bool exact) {
  const FunctionSpec* f = find_function(name, exact);
  return f ? f->name : nullptr;
}

int expr_function_arity(std::string_view name) {
  const FunctionSpec* f = find_function(name, true);
  return f ? f->arity : -1;
}

std::optional<std::string> expr_call_function(Interp* interp, std::string_view name, const ExprText& expr,
                                              size_t& cursor, size_t end, int& code, int depth) {
  code = 0;
  const std::string& text = expr.text;
  while (cursor < end && (text[cursor] == ' ' || text[cursor] == '\t')) ++cursor;
  std::string shown(name);
  if (cursor >= end || text[cursor] != '(') {
    quarnError(interp, "Syntax error in '%s'\r\n", shown.c_str());
    return std::nullopt;
  }
  // The search stops at end, so the matching ")" must lie inside the range being scanned.
  size_t close = expr_find_closing(std::string_view(text).substr(0, end), cursor, '(', ')');
  if (close == std::string::npos) {
    if (error_display_on())
      ConsolePrintf("Expression in function '%s' '%s' has too many (\r\n", shown.c_str(),
                    text.substr(cursor, end - cursor).c_str());
    cursor = end;
    return std::nullopt;
  }
  const FunctionSpec* f = find_function(name, false);
  size_t open = cursor;
  // The cursor moves to ")" before the lookup, so even an unknown name skips its argument list;
  // the caller then steps past the ")".
  cursor = close;
  if (!f) return std::nullopt;
  size_t comma = top_level_comma(text, open + 1, close);
  std::optional<std::string> args[2];
  size_t count = 0;
  if (close > open + 1) {
    // Arguments count one level deeper toward kMaxExprNesting. Text after the first top-level
    // comma, further commas included, all goes into the second argument.
    args[count++] = expr_scan(interp, expr, open + 1, comma, code, depth + 1);
    if (code == 0 && comma < close) args[count++] = expr_scan(interp, expr, comma + 1, close, code, depth + 1);
  }
  if (code != 0) return std::nullopt;  // an argument's own failure ends the expression
  if (count == 0) return no_argument(*f);
  // An argument that scanned without failing but gave no value is reported here. The call still
  // returns the zero string, so the scan goes on.
  if (!args[0] || (count == 2 && !args[1])) {
    quarnError(interp, "Error: Improper argument for function %s(%s,%s)\r\n", f->name,
               args[0] ? args[0]->c_str() : "", count == 2 && args[1] ? args[1]->c_str() : "");
    return std::string(kZeroFloat);
  }
  return count == 1 ? one_argument(interp, *f, *args[0]) : two_arguments(interp, *f, *args[0], *args[1]);
}
