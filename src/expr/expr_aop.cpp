// The precedence pass: inserts parentheses so that a strictly left-to-right evaluation
// applies "*", "/" and "**" before "+" and "-", and "&&" and "||" last.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "support/number_chars.h"
#include "expr/expression.h"
#include "expr/expr_internal.h"

namespace {
// Returned when more than two "+"/"-" characters stand in a row; report_aop_failure turns 1 into
// the improper-signs message and any other non-zero code into a failed decomposition.
constexpr int kImproperSignsCode = 1;
constexpr int kTooDeepCode = 2;

// Open tokens mark groups that write_tokens closes, and a Close token lowers that count. Blank
// tokens keep the original spacing in the output.
enum class Kind { Operand, Operator, Blank, Open, Close };
struct Token {
  std::string text;
  Kind kind;
};

bool is_alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_sign(const std::string& s) { return s == "+" || s == "-"; }
bool is_product(const std::string& s) { return s == "*" || s == "/" || s == "**"; }
// A comma separates function arguments: no group reaches across it.
bool ends_groups(const Token& t) { return t.kind == Kind::Operator && (is_sign(t.text) || t.text == ","); }

// More than two "+"/"-" characters in a row.
bool has_sign_run(std::string_view text) {
  // The count restarts at any other character, blanks included: "a+--b" reaches a run of 3 and
  // fails, while "a - -b" never passes 1.
  int run = 0;
  for (char c : text) {
    run = (c == '+' || c == '-') ? run + 1 : 0;
    if (run > 2) return true;
  }
  return false;
}

// Positions of the "&&" and "||" that stand outside parentheses, brackets, braces and quotes.
std::vector<size_t> logical_operators(std::string_view text) {
  // A '"' toggles quoting, so an unmatched quote hides the rest of the text. All bracket kinds
  // share one depth that never drops below zero. Skipping the second character makes "&&&&" give
  // positions 0 and 2.
  std::vector<size_t> found;
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(' || c == '[' || c == '{') ++depth;
    if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
    if (depth == 0 && i + 1 < text.size() && c == text[i + 1] && (c == '&' || c == '|')) {
      found.push_back(i);
      ++i;
    }
  }
  return found;
}

int aop_at(std::string& text, int depth);

// "&&" and "||" bind last, with equal precedence: each operand between them becomes its
// own group, and the left-to-right evaluation groups them from the left.
int logical_split(std::string& text, const std::vector<size_t>& operators, int depth) {
  // Example: "a+b && c" with operators {4} becomes "(a+b )&&( c)". On a part's failure this
  // returns before text is assigned, so text stays as it was.
  std::string out;
  size_t start = 0;
  for (size_t k = 0; k <= operators.size(); ++k) {
    size_t stop = k < operators.size() ? operators[k] : text.size();
    std::string part = text.substr(start, stop - start);
    for (char& c : part)
      if (c == '\t') c = ' ';
    int rc = aop_at(part, depth + 1);
    if (rc != 0) return rc;
    out += "(" + part + ")";
    if (k < operators.size()) out.append(text, stop, 2);
    start = stop + 2;
  }
  text = std::move(out);
  return 0;
}

// The last token that is not blanks, or null.
const Token* last_non_blank(const std::vector<Token>& tokens) {
  for (auto it = tokens.rbegin(); it != tokens.rend(); ++it)
    if (it->kind != Kind::Blank) return &*it;
  return nullptr;
}

size_t operand_end(std::string_view text, size_t i) {
  while (i < text.size() && is_operand_char(text[i])) ++i;
  return i;
}

// A parenthesised inside that is itself one group: every ")" after its first "(" is
// followed by another ")" (the closing one counts for the last).
bool is_single_group(std::string_view inside) {
  // The inside "(a+b)" has its only ')' last, so it counts as one group. "(a)+(b)" has a ')'
  // followed by '+', so it does not, and text with no '(' never counts.
  size_t first = inside.find('(');
  if (first == std::string_view::npos) return false;
  for (size_t i = first; i < inside.size(); ++i)
    if (inside[i] == ')' && i + 1 < inside.size() && inside[i + 1] != ')') return false;
  return true;
}

class Tokeniser {
 public:
  Tokeniser(std::string_view text, int depth) : text_(text), depth_(depth) {}

  // 0, or the failure of a nested pass.
  int run() {
    while (i_ < text_.size()) {
      int rc = step();
      if (rc != 0) return rc;
    }
    return 0;
  }
  std::vector<Token>& tokens() { return tokens_; }

 private:
  void add(std::string_view s, Kind kind) { tokens_.push_back({std::string(s), kind}); }

  void take_group(char open, char close) {
    size_t end = expr_find_closing(text_, i_, open, close);
    end = end == std::string_view::npos ? text_.size() : end + 1;
    add(text_.substr(i_, end - i_), Kind::Operand);
    i_ = end;
  }

  // Looks at the last token, not the last non-blank one, so in "f (x)" the Blank token comes last
  // and "(x)" is read as a group, not a call.
  bool after_name() const { return !tokens_.empty() && is_alpha(tokens_.back().text[0]); }

  // An unmatched "(" or an empty "()" is no group. After a name, the empty pair stays part of the
  // call; otherwise only the "(" is dropped and reading goes on.
  int take_parenthesis() {
    size_t end = expr_find_closing(text_, i_, '(', ')');
    if (end == std::string_view::npos || end == i_ + 1) {
      if (end != std::string_view::npos && after_name()) {  // "rand()" stays a call
        tokens_.back().text += "()";
        i_ = end + 1;
      } else {
        ++i_;  // not a group: the "(" is dropped
      }
      return 0;
    }
    std::string inside(text_.substr(i_ + 1, end - i_ - 1));
    // The inside is rewritten first, so the rules apply within it: "sin(a+b*c)" becomes
    // "sin(a+(b*c))".
    int rc = aop_at(inside, depth_ + 1);
    if (rc != 0) return rc;
    i_ = end + 1;
    if (after_name()) {
      tokens_.back().text += "(" + inside + ")";
    } else if (is_single_group(inside)) {
      add(inside, Kind::Operand);
    } else {
      add("(", Kind::Open);
      add(inside, Kind::Operand);
      add(")", Kind::Close);
    }
    return 0;
  }

  bool sign_position() const {
    const Token* last = last_non_blank(tokens_);
    return tokens_.empty() || (last && last->kind == Kind::Operator);
  }

  // Two characters are used for a doubled "*", "<", ">", "&" or "|" and for an operator followed
  // by "=", such as "<=". "==" gives two "=" tokens.
  void take_operator() {
    char c = text_[i_];
    char next = i_ + 1 < text_.size() ? text_[i_ + 1] : '\0';
    size_t used = 0;
    bool doubled = c == next && (c == '*' || c == '<' || c == '>' || c == '&' || c == '|');
    if (doubled || (next == '=' && in_set(c, "+-*/^%&|!><")))
      used = 2;
    else if (in_set(c, "+-*/&|^%><!=,?"))
      used = 1;
    if (used > 0) add(text_.substr(i_, used), Kind::Operator);
    i_ += used > 0 ? used : 1;  // any other character is dropped
  }

  // The order of tests matters: a "+" or "-" at a sign position is joined to the operand after it.
  // In "a*-b", "-b" becomes one operand that group_products never takes for a sign.
  int step() {
    char c = text_[i_];
    char next = i_ + 1 < text_.size() ? text_[i_ + 1] : '\0';
    if (c == '[') {
      take_group('[', ']');
    } else if (c == '{') {
      take_group('{', '}');
    } else if (c == '(') {
      return take_parenthesis();
    } else if (is_alnum(c) || c == '$' || c == ':' || (c == '.' && is_alnum(next))) {
      size_t end = operand_end(text_, i_);
      add(text_.substr(i_, end - i_), Kind::Operand);
      i_ = end;
    } else if ((c == '+' || c == '-') && sign_position() && (is_alnum(next) || next == '$')) {
      size_t end = operand_end(text_, i_ + 1);
      // A "+" sign is dropped and a "-" kept: "+x" gives the operand "x", "-x" gives "-x".
      add(std::string(c == '-' ? "-" : "") + std::string(text_.substr(i_ + 1, end - i_ - 1)), Kind::Operand);
      i_ = end;
    } else if ((c == '+' || c == '-') && sign_position()) {
      add(text_.substr(i_, 1), Kind::Operator);
      ++i_;
    } else if (is_space(c)) {
      size_t end = i_;
      while (end < text_.size() && is_space(text_[end])) ++end;
      add(text_.substr(i_, end - i_), Kind::Blank);
      i_ = end;
    } else {
      take_operator();
    }
    return 0;
  }

  std::string_view text_;
  int depth_;
  size_t i_ = 0;
  std::vector<Token> tokens_;
};

// Groups each run of "*", "/" and "**" back to the nearest "+" or "-" before it.
std::vector<Token> group_products(std::vector<Token>& tokens) {
  // Example: "a-b*c*d+e" gives a - ( b * c * d + e, and write_tokens writes "a-(b*c*d)+e". "a*b+c"
  // has no sign before its product and is left alone. A "," forgets the sign.
  std::vector<Token> out;
  out.reserve(tokens.size() + tokens.size() / 4);
  size_t last_sign = std::string::npos;
  bool grouped = false;  // a "(" already follows last_sign
  for (Token& t : tokens) {
    if (t.kind == Kind::Operator && t.text == ",") {
      last_sign = std::string::npos;
    } else if (t.kind == Kind::Operator && is_sign(t.text)) {
      last_sign = out.size();
      grouped = false;
    } else if (t.kind == Kind::Operator && is_product(t.text) && last_sign != std::string::npos && !grouped) {
      out.insert(out.begin() + static_cast<ptrdiff_t>(last_sign) + 1, Token{"(", Kind::Open});
      grouped = true;
    }
    out.push_back(std::move(t));
  }
  return out;
}

// Joins the tokens, closing the inserted groups before each "+", "-" or "," and at the end.
std::string write_tokens(const std::vector<Token>& tokens) {
  std::string out;
  if (!tokens.empty()) {
    const std::string& first = tokens.front().text;
    // A leading negation becomes a subtraction from zero: "-a*b" starts with the operand "-a" and
    // is written "0-a*b".
    if (first == "-" || (first.size() > 1 && first[0] == '-' && (is_alnum(first[1]) || first[1] == '(')))
      out += '0';
  }
  size_t open = 0;
  for (const Token& t : tokens) {
    if (t.kind == Kind::Open) ++open;
    if (t.kind == Kind::Close && open > 0) --open;
    // A sign or comma closes every group still open.
    if (ends_groups(t)) {
      out.append(open, ')');
      open = 0;
    }
    out += t.text;
  }
  out.append(open, ')');
  return out;
}

int aop_at(std::string& text, int depth) {
  // Without these characters there is no sign or logical operator, so nothing is regrouped. This
  // return comes before the depth check.
  if (text.find_first_of("+-&|") == std::string::npos) return 0;
  if (depth > kMaxExprNesting) return kTooDeepCode;
  if (has_sign_run(text)) return kImproperSignsCode;
  std::vector<size_t> logical = logical_operators(text);
  if (!logical.empty()) return logical_split(text, logical, depth);
  Tokeniser tokeniser(text, depth);
  int rc = tokeniser.run();
  if (rc != 0) return rc;
  text = write_tokens(group_products(tokeniser.tokens()));
  return 0;
}
}  // namespace

// Returns 0, kImproperSignsCode or kTooDeepCode; the string is rewritten in place only when the
// result is 0.
int aop(std::string& text) { return aop_at(text, 0); }
