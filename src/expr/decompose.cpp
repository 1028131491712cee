// DecomposeExpression: rewrites an infix expression (after the precedence pass) into nested
// prefix commands, folding the result at once when it is constant and folding is on.
#include <cctype>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "support/number_chars.h"
#include "expr/expression.h"
#include "expr/expr_internal.h"
#include "interp/options.h"

bool quarn_expr_optimise = true;

namespace {
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr char kPreprocessorUnary = '\x05';  // one-character unary operator of the preprocessor
// Functions whose value changes from call to call: never folded.
constexpr const char* kImpureFunctions[] = {"rand", "rnd", "srand"};

struct Item {
  std::string text;  // an operand, or the operator
  int arity = 0;     // 0 for an operand
};

bool is_run_char(char c) { return is_alpha(c) || in_set(c, ".0123456789$:_"); }

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

int decompose_at(Interp* interp, std::string_view text, std::string& out, const char* context, int depth);

// Keeps the newest operator on top: an operand goes below it.
void add_operand(std::vector<Item>& items, std::string text) {
  if (text.empty()) return;
  if (items.empty()) {
    items.push_back({std::move(text), 0});
    return;
  }
  Item top = std::move(items.back());
  items.back() = {std::move(text), 0};
  items.push_back(std::move(top));
}

class Walker {
 public:
  Walker(Interp* interp, std::string_view text, const char* context, int depth)
      : interp_(interp), text_(text), context_(context), depth_(depth) {}

  int run() {
    while (i_ < text_.size()) {
      if (step() != kOk) return kFailed;
    }
    return kOk;
  }
  const std::vector<Item>& items() const { return items_; }

 private:
  // The decomposed inside of the group opening at i_; the cursor moves past it.
  int inside_group(char open, char close, std::string& result) {
    size_t end = expr_find_closing(text_, i_, open, close);
    if (end == std::string_view::npos) return kFailed;
    int rc = decompose_at(interp_, text_.substr(i_ + 1, end - i_ - 1), result, context_, depth_ + 1);
    i_ = end + 1;
    return rc;
  }

  bool take_function() {
    // A name is letters and digits right before its "(": looking no further keeps a long
    // expression linear.
    size_t paren = i_;
    while (paren < text_.size() && std::isalnum(static_cast<unsigned char>(text_[paren]))) ++paren;
    if (paren == text_.size() || text_[paren] != '(') return false;
    const char* name = expr_function_name(text_.substr(i_, paren - i_), false);
    if (!name) return false;
    i_ = paren;
    std::string args;
    if (inside_group('(', ')', args) != kOk) {
      failed_ = true;
      return true;
    }
    std::string_view trimmed = trim(args);
    add_operand(items_, "[funct " + std::string(name) + (trimmed.empty() ? "" : " ") + std::string(trimmed) + "]");
    expect_operand_ = false;
    return true;
  }

  int take_operand_run() {
    std::string run;
    if (text_[i_] == '-') run += '-';
    if (text_[i_] == '+' || text_[i_] == '-') ++i_;
    while (i_ < text_.size() && is_run_char(text_[i_])) run += text_[i_++];
    if (i_ < text_.size() && text_[i_] == '(') {
      std::string inside;
      int rc = inside_group('(', ')', inside);
      if (rc != kOk) {
        ConsolePrintf("MPP: Fatal error processing '%.*s' at line %li (code %i)\r\n", static_cast<int>(text_.size()),
                      text_.data(), static_cast<long>(quarn_line), rc);
        ConsolePrintf("MPP: Result was '%s'\r\n", inside.c_str());
        return kFailed;
      }
      run += "(" + inside + ")";
    }
    add_operand(items_, std::move(run));
    expect_operand_ = false;
    return kOk;
  }

  int take_operator() {
    std::string op;
    size_t length = 0;
    int arity = 1;
    if (text_[i_] == kPreprocessorUnary) {
      op.assign(1, kPreprocessorUnary);
      length = 1;
    } else if (expr_read_operator(text_.substr(i_), op, length)) {
      arity = expr_operator_arity(op);
      if (arity < 1 || arity > 3) return kFailed;
      if (op == "?") choice_ = true;
    } else {
      return -1;  // not an operator
    }
    items_.push_back({op, arity});
    i_ += length;
    expect_operand_ = true;
    return kOk;
  }

  int step() {
    char c = text_[i_];
    if (c == ' ' || c == '\t') {
      ++i_;
      return kOk;
    }
    if (c == '[') {
      size_t end = expr_find_closing(text_, i_, '[', ']');
      if (end == std::string_view::npos) return kFailed;
      add_operand(items_, std::string(text_.substr(i_, end - i_ + 1)));
      i_ = end + 1;
      expect_operand_ = false;
      return kOk;
    }
    if (expect_operand_ && take_function()) return failed_ ? kFailed : kOk;
    if (c == '{') {
      size_t end = expr_find_closing(text_, i_, '{', '}');
      end = end == std::string_view::npos ? text_.size() : end + 1;
      add_operand(items_, std::string(text_.substr(i_, end - i_)));
      i_ = end;
      expect_operand_ = false;
      return kOk;
    }
    if (expect_operand_ && (is_alpha(c) || in_set(c, "+-.0123456789$_"))) return take_operand_run();
    int rc = take_operator();
    if (rc != -1) return rc;
    if (!expect_operand_ && is_run_char(c)) return take_plain_run();
    if (c == '(') {
      std::string inside;
      if (inside_group('(', ')', inside) != kOk) return kFailed;
      add_operand(items_, std::move(inside));
      expect_operand_ = false;
      return kOk;
    }
    ++i_;  // anything else is skipped
    return kOk;
  }

  // After an operand: a name or number run; in choice mode a lone ":" ends the then-part.
  int take_plain_run() {
    size_t end = i_;
    while (end < text_.size() && is_run_char(text_[end])) ++end;
    std::string_view run = text_.substr(i_, end - i_);
    i_ = end;
    if (choice_ && run == ":") {
      choice_ = false;
      return kOk;
    }
    add_operand(items_, std::string(run));
    return kOk;
  }

  Interp* interp_;
  std::string_view text_;
  const char* context_;
  int depth_;
  size_t i_ = 0;
  bool expect_operand_ = true;
  bool choice_ = false;
  bool failed_ = false;
  std::vector<Item> items_;
};

// Postfix items to nested prefix commands. An operator short of operands stays open and
// is closed at the very end. The calls are linked first and written once, so a long chain
// of operators costs linear time, and without recursion however deep it nests.
std::string build_prefix(const std::vector<Item>& items) {
  struct Node {
    std::string_view head;        // an operand, or the operator of a call
    std::vector<size_t> operands;  // of a call
    bool call = false;
    bool open = false;  // an operator short of operands: "[" and the operator only
  };
  std::vector<Node> nodes;
  std::vector<size_t> stack;
  size_t unclosed = 0;
  nodes.reserve(items.size());
  for (const Item& item : items) {
    const size_t wanted = static_cast<size_t>(item.arity);
    Node node{item.text, {}, item.arity != 0, false};
    if (node.call && stack.size() < wanted) {
      node.call = false;
      node.open = true;
      ++unclosed;
    } else if (node.call) {
      node.operands.assign(stack.end() - static_cast<std::ptrdiff_t>(wanted), stack.end());
      stack.resize(stack.size() - wanted);
    }
    nodes.push_back(std::move(node));
    stack.push_back(nodes.size() - 1);
  }
  std::string out;
  std::vector<std::pair<size_t, size_t>> pending;  // a call being written, its next operand
  for (size_t root : stack) {
    if (!out.empty()) out += ' ';
    pending.push_back({root, 0});
    while (!pending.empty()) {
      const size_t at = pending.back().first;
      const size_t next = pending.back().second++;
      const Node& node = nodes[at];
      if (!node.call) {
        if (node.open) out += '[';
        out += node.head;
        pending.pop_back();
      } else if (next < node.operands.size()) {
        if (next == 0) {
          out += '[';
          out += node.head;
        }
        out += ' ';
        pending.push_back({node.operands[next], 0});
      } else {
        out += ']';
        pending.pop_back();
      }
    }
  }
  out.append(unclosed, ']');
  return out;
}

bool is_impure_call(std::string_view name) {
  for (const char* impure : kImpureFunctions)
    if (name == impure) return true;
  return false;
}

// Only numbers, operators, brackets and calls of pure functions.
bool is_constant(std::string_view text) {
  static constexpr std::string_view kFunct = "funct ";
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i, kFunct.size()) == kFunct) {
      size_t end = i + kFunct.size();
      while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
      if (is_impure_call(text.substr(i + kFunct.size(), end - i - kFunct.size()))) return false;
      i = end;
      continue;
    }
    if (!in_set(text[i], "0123456789.+-/*^()[]~!&|%<>=?\t ")) return false;
    ++i;
  }
  return true;
}

int fold_constant(Interp* interp, std::string& out) {
  if (!quarn_expr_optimise || !interp || out.empty() || !is_constant(out)) return kOk;
  ReturnCode code = quarnEval(interp, out);
  if (code != RC_OK) {
    quarnError(interp, "DecomposeExpression: Error %i: while optimising '%s' (Check /NEO /NES)\r\n", code,
               out.c_str());
    return kFailed;
  }
  out = interp->result;
  return kOk;
}

// Top-level commas separate expressions; parentheses hide them.
std::vector<std::string_view> split_commas(std::string_view text) {
  std::vector<std::string_view> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    if (text[i] == ',' && depth == 0) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (!parts.empty()) parts.push_back(text.substr(start));
  return parts;
}

int decompose_parts(Interp* interp, const std::vector<std::string_view>& parts, std::string& out,
                    const char* context, int depth) {
  for (std::string_view part : parts) {
    std::string piece;
    if (decompose_at(interp, part, piece, context, depth) != kOk) return kFailed;
    if (piece.empty()) continue;
    if (!out.empty()) out += ' ';
    out += piece;
  }
  return kOk;
}

int decompose_at(Interp* interp, std::string_view text, std::string& out, const char* context, int depth) {
  if (text.empty() || !out.empty()) return kOk;
  if (depth > kMaxExprNesting) {
    if (interp) quarnError(interp, kExprTooDeep, kMaxExprNesting);
    return kFailed;
  }
  std::vector<std::string_view> parts = split_commas(text);
  if (!parts.empty()) return decompose_parts(interp, parts, out, context, depth + 1);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  Walker walker(interp, text, context, depth);
  if (walker.run() != kOk) return kFailed;
  out = build_prefix(walker.items());
  return fold_constant(interp, out);
}
}  // namespace

int DecomposeExpression(Interp* interp, std::string_view text, std::string& out, const char* context) {
  return decompose_at(interp, text, out, context, 0);
}
