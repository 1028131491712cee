// Reading infix operators and telling their arity.
#include <cstring>

#include "support/number_chars.h"
#include "expr/expr_internal.h"
#include "support/ascii.h"

namespace {
constexpr const char* kOperatorStart = "~^+-/*%&|<>=!?,";
constexpr const char* kPairSecond = "+-&|<>=*";
constexpr const char* kWordOperators[] = {"eq", "ne", "gt", "ge", "lt", "le"};


// The symbol operator at text[0]: its text and the characters it uses.
void read_symbol(std::string_view text, std::string& op, size_t& used) {
  // Examples: "**", "*=", "/=" and "%=" take two characters, and so do "<=" and "&&". "+-" and
  // "-+" read as "-". "--", "++" and any operator followed by "-" take one.
  char c = text[0];
  char next = text.size() > 1 ? text[1] : '\0';
  used = 1;
  if (c == '*' && next == '*') {
    used = 2;
  } else if (in_set(c, "%*/")) {
    if (next == '=') used = 2;
  } else if (in_set(next, kPairSecond)) {
    if ((c == '+' && next == '-') || (c == '-' && next == '+')) {
      op = "-";
      used = 2;
      return;
    }
    if (next != '-' && !(c == '+' && next == '+')) used = 2;  // "--", "x-" and "++" use one
  }
  op.assign(text.substr(0, used));
}
}  // namespace

bool expr_read_operator(std::string_view text, std::string& op, size_t& length) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i >= text.size()) return false;
  std::string_view rest = text.substr(i);
  if (in_set(rest[0], kOperatorStart)) {
    size_t used = 0;
    read_symbol(rest, op, used);
    length = i + used;
    return true;
  }
  // A word operator needs a blank or tab right after its two letters: "eq x" matches, "equal" does
  // not. The length excludes that blank.
  if (rest.size() < 3 || (rest[2] != ' ' && rest[2] != '\t')) return false;
  for (const char* word : kWordOperators) {
    if (ascii_iequals(rest.substr(0, 2), word)) {
      op = word;
      length = i + 2;
      return true;
    }
  }
  return false;
}

// Examples: "!" is 1 and "!=" is 2. "++" is 1 and "+=" is 2. A symbol such as "~=" that
// read_symbol can produce falls through to 0.
int expr_operator_arity(std::string_view op) {
  if (op == "," || op == "~") return 1;
  if (op == "?") return 3;
  if (!op.empty() && in_set(op[0], "-^+/*%&|<>=!")) {
    if (op.size() > 1 && op[1] == '+') return 1;
    if (op[0] == '!' && (op.size() == 1 || op[1] != '=')) return 1;
    return 2;
  }
  for (const char* word : kWordOperators)
    if (op == word) return 2;
  return 0;
}

// Counting starts at `open`, which is expected to hold open_char. There is no quote handling, so
// brackets inside quotes are counted too.
size_t expr_find_closing(std::string_view text, size_t open, char open_char, char close_char) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == open_char) {
      ++depth;
    } else if (text[i] == close_char && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

bool ExprText::any_data(size_t begin, size_t end) const {
  for (size_t i = begin; i < end && i < data.size(); ++i)
    if (data[i]) return true;
  return false;
}

ExprText literal_expr_text(std::string_view text) {
  ExprText out;
  out.append(text, false);
  return out;
}
