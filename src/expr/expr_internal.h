// Pieces of the expression evaluator shared by its files: the prepared text, the scanner,
// operator reading, function calls and the nesting bound.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interp/interp.h"

// Deepest nesting of parentheses and function calls inside one expression.
inline constexpr int kMaxExprNesting = 1000;
inline constexpr const char* kExprTooDeep = "expr: Nesting too deep (more than %d levels)\r\n";

// An expression ready for scanning. Bytes copied from a bracket command's result are marked
// as data: they are operands only, never substituted again nor run as a script.
struct ExprText {
  std::string text;
  std::vector<bool> data;

  void append(std::string_view part, bool is_data) {
    text.append(part);
    data.resize(text.size(), is_data);
  }
  bool any_data(size_t begin, size_t end) const;
};

// Plain script text: nothing marked as data.
ExprText literal_expr_text(std::string_view text);

// Evaluates text[begin, end) left to right. Returns the value (operands joined by blanks) or
// nothing; `code` is 0 on success, else the failure's code.
std::optional<std::string> expr_scan(Interp* interp, const ExprText& expr, size_t begin, size_t end, int& code,
                                     int depth);

// The operator at `text` after blanks and tabs, and the characters it occupies (blanks
// included); false when none starts there. Word operators come back in lower case.
bool expr_read_operator(std::string_view text, std::string& op, size_t& length);
// 1 unary, 2 binary, 3 the "?" choice, 0 unknown.
int expr_operator_arity(std::string_view op);

// Whether the name is an expression function (case ignored).
bool expr_is_function(std::string_view name);
// The table's spelling of a function name, or null.
const char* expr_function_name(std::string_view name, bool exact);
// The declared argument count, or -1 when the name is not in the table exactly.
int expr_function_arity(std::string_view name);
// Calls the function whose argument list starts at `cursor` (blanks, then "("). On return
// the cursor is at the matching ")". `code` is non-zero when an argument failed to evaluate.
std::optional<std::string> expr_call_function(Interp* interp, std::string_view name, const ExprText& expr,
                                              size_t& cursor, size_t end, int& code, int depth);

// Index of the bracket closing the one at `open` (nesting counted), or npos.
size_t expr_find_closing(std::string_view text, size_t open, char open_char, char close_char);
