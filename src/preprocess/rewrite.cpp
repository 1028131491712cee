// Rewrites "[expr ...]", "{expr ...}", "[calc ...]" and "{calc ...}" groups of the scanned
// text: `expr` keeps its command with the precedence made explicit, `calc` becomes the
// prefix commands of its decomposition (a constant folds to its value).
#include "preprocess/rewrite.h"

#include <algorithm>

#include "expr/expression.h"
#include "preprocess/context.h"
#include "preprocess/mpp.h"
#include "support/text_edit.h"

namespace {
constexpr const char* kContext = "Preprocessor";
constexpr const char* kImproperSigns = "%s: Improper combination of + or - in '%s'\r\n";
constexpr const char* kNotDecomposed = "%s: Failed to decompose expression '%s'\r\n";
constexpr const char* kBadExpression = "%s: Bad expression at line %li, near '%-.50s'\r\n";
constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kExplain = "-explain";
constexpr char kChoiceSeparator = 5;  // what DecomposeExpression takes for ":"
constexpr int kMaxGroupDepth = 200;   // expr/calc groups inside each other, bounding the recursion

// Position of the character closing the group opened at `open`; npos when it is missing.
// Escaped characters and double-quoted parts do not count.
size_t group_end(std::string_view text, size_t open) {
  char opening = text[open], closing = opening == '[' ? ']' : '}';
  int depth = 0;
  bool quoted = false;
  for (size_t k = open; k < text.size(); ++k) {
    if (text[k] == '\\') {
      ++k;
    } else if (text[k] == '"') {
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (text[k] == opening) {
      ++depth;
    } else if (text[k] == closing && --depth == 0) {
      return k;
    }
  }
  return std::string_view::npos;
}

// True when the whole text is one group opened by its first character.
bool is_one_group(std::string_view text) {
  return text.size() >= 2 && (text.front() == '{' || text.front() == '[') && group_end(text, 0) == text.size() - 1;
}

// The group's inside without its keyword, trimmed, one enclosing brace group unwrapped.
std::string group_operand(std::string_view inside, size_t keyword_length) {
  std::string_view body = trimmed(inside, kSpace);
  body = trimmed(body.substr(keyword_length), kSpace);
  if (is_one_group(body) && body.front() == '{') body = trimmed(body.substr(1, body.size() - 2), kSpace);
  return std::string(body);
}

// The keyword ("expr" or "calc") whose group opens at `open`, or an empty view.
std::string_view group_keyword(std::string_view text, size_t open) {
  size_t word = text.find_first_not_of(" \t", open + 1);
  if (word == std::string_view::npos || word + 4 >= text.size()) return {};
  std::string_view keyword = text.substr(word, 4);
  char after = text[word + 4];
  if ((keyword == "expr" || keyword == "calc") && (after == ' ' || after == '\t')) return keyword;
  return {};
}

long line_at(std::string_view text, size_t offset) {
  return 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

class Rewriter {
 public:
  Rewriter(std::string_view full, MppContext& context) : full_(full), ctx_(context) {}

  // Rewrites text (which starts at `base` in the full text) into out; false after a report.
  bool rewrite(std::string_view text, size_t base, std::string& out, int depth = 0) {
    if (depth == 0) out.reserve(text.size());  // inner groups add to their own small text
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      bool opens = (c == '[' || c == '{') && (i == 0 || text[i - 1] != '\\');
      std::string_view keyword = opens ? group_keyword(text, i) : std::string_view();
      if (keyword.empty()) {
        out += c;
        continue;
      }
      size_t close = group_end(text, i);
      if (close == std::string_view::npos || depth >= kMaxGroupDepth) return bad_expression(base + i, text.substr(i));
      std::string inside;
      if (!rewrite(text.substr(i + 1, close - i - 1), base + i + 1, inside, depth + 1)) return false;
      if (!(keyword == "expr" ? rewrite_expr(inside, c, text[close], out)
                              : rewrite_calc(inside, c, text[close], base + i, out)))
        return false;
      i = close;
    }
    return true;
  }

  int code = 0;

 private:
  bool rewrite_expr(std::string_view inside, char open, char close, std::string& out) {
    std::string operand = group_operand(inside, 4);
    if (!operand.empty() && !precedence(operand)) return false;
    out += open;
    out += "expr ";
    out += operand.empty() ? "{}" : operand;
    out += close;
    return true;
  }

  bool rewrite_calc(std::string_view inside, char open, char close, size_t offset, std::string& out) {
    std::string operand = group_operand(inside, 4);
    for (size_t k = 0; k < operand.size(); ++k)
      if (operand[k] == ':' && (k == 0 || (operand[k - 1] != '$' && operand[k - 1] != ':' &&
                                           operand[k - 1] != kChoiceSeparator)))
        operand[k] = kChoiceSeparator;
    if (operand.size() >= kExplain.size() && operand.ends_with(kExplain)) {
      operand.resize(operand.size() - kExplain.size());
      trim_both(operand, kSpace);
    }
    out += open;
    if (operand.empty() || operand == "\"\"" || operand == "{}") {
      out += "expr {}";
    } else {
      if (!precedence(operand)) return false;
      std::string prefix;
      if (DecomposeExpression(ctx_.directives.get(), operand, prefix, kContext) != 0)
        return bad_expression(offset, full_.substr(offset));
      trim_both(prefix, kSpace);
      if (is_one_group(prefix) && prefix.front() == '[') prefix = prefix.substr(1, prefix.size() - 2);
      out += prefix;
    }
    out += close;
    return true;
  }

  // The precedence pass over an operand; false after its report.
  bool precedence(std::string& operand) {
    std::string original = operand;
    int failure = aop(operand);
    if (failure == 0) return true;
    quarnError(nullptr, failure == 1 ? kImproperSigns : kNotDecomposed, kContext, original.c_str());
    code = kMppExpression;
    return false;
  }

  bool bad_expression(size_t offset, std::string_view near) {
    quarnError(nullptr, kBadExpression, kContext, line_at(full_, offset), std::string(near.substr(0, 50)).c_str());
    code = kMppExpression;
    return false;
  }

  std::string_view full_;
  MppContext& ctx_;
};
}  // namespace

int rewrite_expressions(std::string& text, MppContext& context) {
  Rewriter rewriter(text, context);
  std::string out;
  if (!rewriter.rewrite(text, 0, out)) return rewriter.code;
  text = std::move(out);
  return 0;
}
