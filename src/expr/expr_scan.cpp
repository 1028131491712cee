// The evaluator proper: reads operands and operators left to right and carries out each
// operator by evaluating a command line of the operator command and its operands.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "support/number_chars.h"
#include "expr/expr_internal.h"
#include "support/numbers.h"

namespace {
constexpr int kUnhandledOperator = 3;
constexpr int kMissingOperand = 4;
// Characters that may continue a negative operand after its "-"; only lower-case letters are
// listed.
constexpr const char* kNegativeChars = "0123456789.$abcdefghijklmnopqrstuvwxyz_";
// Characters that would make a command line read a value differently.
constexpr const char* kWordSpecial = " \t\r\n;\"$[]{}\\";
constexpr const char* kEscapedInQuotes = "\"$[]{}\\";

struct Operand {
  std::string text;
  bool literal;  // written in the expression: substituted when its command line runs
};


// Appends the operand as one word of a command line: a computed value reads back as exactly
// itself, an operand from the expression text keeps its substitutions.
void append_word(std::string& line, const Operand& o) {
  // A literal goes in raw, so a "$v" in it is substituted when the line runs. A computed "a b"
  // goes in as "a b" in quotes, and x$y as x\$y in quotes, so it reads back unchanged.
  line += ' ';
  if (o.literal || o.text.find_first_of(kWordSpecial) == std::string::npos) {
    line += o.text;
    return;
  }
  line += '"';
  for (char c : o.text) {
    if (c != '\0' && std::strchr(kEscapedInQuotes, c)) line += '\\';
    line += c;
  }
  line += '"';
}

class Scanner {
 public:
  Scanner(Interp* interp, const ExprText& expr, size_t begin, size_t end, int depth)
      : interp_(interp), expr_(expr), text_(expr.text), i_(begin), end_(end), depth_(depth) {}

  // finish runs only when nothing ended the scan early: a choice, a failure or an unknown function
  // name.
  std::optional<std::string> run(int& code) {
    while (i_ < end_ && !done_) step();
    if (!done_) finish();
    code = code_;
    return std::move(value_);
  }

 private:
  // Yields '\0' past end_, so look-ahead never reads outside the scanned range.
  char at(size_t i) const { return i < end_ ? text_[i] : '\0'; }
  bool is_data(size_t i) const { return i < expr_.data.size() && expr_.data[i]; }

  void fail(int code) {
    code_ = code;
    done_ = true;
    value_.reset();
  }

  // Empty text is never pushed, so an operator with an empty result adds no operand.
  void push(std::string text, bool literal) {
    if (!text.empty()) stack_.push_back({std::move(text), literal});
  }
  Operand pop() {
    Operand o = std::move(stack_.back());
    stack_.pop_back();
    return o;
  }

  // Order of tests: a pending "?" with a condition hands over to choose(). A "(" right after a
  // name token is a call. Otherwise the token ends, a negative operand is tried, the pending
  // operator runs, and a new operator is read only when none is pending.
  void step() {
    if (pending_ == "?" && !stack_.empty()) return choose();
    char c = text_[i_];
    if (token_.empty() && c == '"' && !is_data(i_)) return take_quoted();
    if (is_operand_char(c)) return take_operand_char(c);
    if (c == '(' && !token_.empty() && is_alpha(token_[0])) return call_function();
    end_token(c);
    if (c == '-' && take_negative()) return;
    if (!apply_pending()) return;
    if (pending_.empty() && read_operator()) return;
    if (c == '(') return subexpression();
    ++i_;
  }

  void take_operand_char(char c) {
    size_t from = i_;
    if (c == '$' && at(i_ + 1) == '{' && !is_data(i_ + 1)) {
      size_t close = expr_find_closing(std::string_view(text_).substr(0, end_), i_ + 1, '{', '}');
      i_ = close == std::string::npos ? end_ : close + 1;
    } else {
      ++i_;
    }
    note_token(from, i_);
  }

  // A double-quoted operand, blanks included, up to and including its closing quote.
  void take_quoted() {
    size_t close = text_.find('"', i_ + 1);
    size_t stop = close == std::string::npos || close >= end_ ? end_ : close + 1;
    note_token(i_, stop);
    i_ = stop;
  }

  void note_token(size_t from, size_t to) {
    token_.append(text_, from, to - from);
    // One data byte makes the whole token non-literal, so it is never substituted.
    if (expr_.any_data(from, to)) token_data_ = true;
  }

  void end_token(char c) {
    if (!token_.empty()) {
      push(std::move(token_), !token_data_);
    } else if (c == '}') {
      push("{}", true);
    }
    token_.clear();
    token_data_ = false;
  }

  // "-" starting a negative operand: at the start or after an operator.
  bool take_negative() {
    // Only a "-" that starts an operand counts: there are no operands yet, or an operator is
    // pending with at most one operand. With "3", pending "-" and the text "-2", the operand "-2"
    // is pushed and the line later run is "- 3 -2".
    if (at(i_ + 1) == '(' || !(stack_.empty() || !pending_.empty()) || stack_.size() > 1) return false;
    size_t stop = i_ + 1;
    while (stop < end_ && std::strchr(kNegativeChars, text_[stop]) && text_[stop] != '\0') ++stop;
    if (stop == i_ + 1) return false;
    push(text_.substr(i_, stop - i_), !expr_.any_data(i_, stop));
    i_ = stop;
    return true;
  }

  // Runs the pending operator on the operands; false when the scan has ended.
  bool run_operator(const Operand* operands, size_t count) {
    // Pending "+" with operands 2 and 3 gives the command line "+ 2 3". Only RC_ERROR, RC_EXIT and
    // RC_STOP end the scan; any other code pushes the result.
    std::string line = pending_;
    for (size_t k = 0; k < count; ++k) append_word(line, operands[k]);
    pending_.clear();
    ReturnCode code = quarnEval(interp_, line);
    if (code == RC_ERROR || code == RC_EXIT || code == RC_STOP) {
      fail(code);
      return false;
    }
    push(interp_->result, false);
    return true;
  }

  // An operator short of operands stays pending and the scan goes on; "," just clears itself
  // without touching the stack.
  bool apply_pending() {
    if (pending_.empty()) return true;
    int arity = expr_operator_arity(pending_);
    if (arity == 1 && pending_ == ",") {
      pending_.clear();
    } else if (arity == 1 && !stack_.empty()) {
      Operand o = pop();
      return run_operator(&o, 1);
    } else if (arity == 2 && stack_.size() >= 2) {
      Operand pair[2];
      pair[1] = pop();
      pair[0] = pop();
      return run_operator(pair, 2);
    }
    return true;
  }

  bool read_operator() {
    std::string op;
    size_t length = 0;
    if (!expr_read_operator(std::string_view(text_).substr(i_, end_ - i_), op, length)) return false;
    int arity = expr_operator_arity(op);
    // Returns true after failing so that step() stops at once.
    if (arity == 0) {
      quarnError(interp_, "expr: Unhandled operator '%s' arity '%i'\r\n", op.c_str(), arity);
      fail(kUnhandledOperator);
      return true;
    }
    pending_ = std::move(op);
    i_ += length;
    return true;
  }

  void subexpression() {
    size_t close = expr_find_closing(std::string_view(text_).substr(0, end_), i_, '(', ')');
    if (close == std::string::npos) close = end_;
    // An empty "()" adds nothing. The inner value is pushed as computed, so it is never
    // substituted again.
    if (close > i_ + 1) {
      int code = 0;
      std::optional<std::string> inner = expr_scan(interp_, expr_, i_ + 1, close, code, depth_ + 1);
      if (code != 0) return fail(code);
      if (inner) push(std::move(*inner), false);
    }
    i_ = close + 1;
  }

  void call_function() {
    std::string name = std::move(token_);
    token_.clear();
    token_data_ = false;
    // An unknown name ends the scan with no value and code 0; expr_evaluate then reports RC_ERROR
    // because no value came back.
    if (!expr_is_function(name)) {
      stack_.clear();
      done_ = true;
      return;
    }
    int code = 0;
    std::optional<std::string> v = expr_call_function(interp_, name, expr_, i_, end_, code, depth_);
    if (code != 0) return fail(code);
    if (v) push(std::move(*v), false);
    ++i_;
  }

  // An operand as its value: one written in the expression has its substitutions made.
  bool resolve(Operand& o) {
    // Only literal operands holding "$", "[" or '"' are evaluated; the result replaces the operand
    // as a computed value.
    if (!o.literal || o.text.find_first_of("$[\"") == std::string::npos) return true;
    ReturnCode code = quarnEval(interp_, o.text, true);
    if (code == RC_ERROR || code == RC_EXIT || code == RC_STOP) {
      fail(code);
      return false;
    }
    o = {interp_->result, false};
    return true;
  }

  // The choice: the condition decides which part runs; its result is the whole value.
  void choose() {
    Operand condition = pop();
    if (!resolve(condition)) return;
    // The condition is true when dec_to_int32 gives non-zero. The then-part runs from the first
    // non-blank to the colon; the else-part runs from after the colon to end_.
    bool truth = dec_to_int32(condition.text) != 0;
    size_t start = i_;
    while (start < end_ && (text_[start] == ' ' || text_[start] == '\t')) ++start;
    size_t colon = find_colon(start);
    size_t from = start, to = colon;
    if (!truth) {
      from = colon < end_ ? colon + 1 : end_;
      while (from < end_ && (text_[from] == ' ' || text_[from] == '\t')) ++from;
      to = end_;
    }
    done_ = true;
    std::string chosen = text_.substr(from, to - from);
    // A part holding any data byte is returned as text with trailing blanks removed; any other
    // part is evaluated as a script, RC_RETURN counting as success.
    if (expr_.any_data(from, to)) {  // a command's result is a value, never a script
      while (!chosen.empty() && (chosen.back() == ' ' || chosen.back() == '\t')) chosen.pop_back();
      value_ = std::move(chosen);
      return;
    }
    ReturnCode code = quarnEval(interp_, chosen);
    code_ = code == RC_RETURN ? 0 : code;
    value_ = interp_->result;
  }

  // The ":" ending the then-part, stepping over "$::", quoted and braced stretches.
  size_t find_colon(size_t i) const {
    while (i < end_) {
      char c = text_[i];
      // "$::" is stepped over, so a name such as $::x is not split at its colons.
      if (c == '$' && at(i + 1) == ':' && at(i + 2) == ':') {
        i += 3;
      } else if (c == '"') {
        size_t close = text_.find('"', i + 1);
        i = close == std::string::npos ? end_ : close + 1;
      } else if (c == '{') {
        size_t close = expr_find_closing(std::string_view(text_).substr(0, end_), i, '{', '}');
        i = close == std::string::npos ? end_ : close + 1;
      } else if (c == ':') {
        return i;
      } else {
        ++i;
      }
    }
    return end_;
  }

  void finish() {
    end_token('\0');
    if (!pending_.empty()) {
      int arity = expr_operator_arity(pending_);
      if ((arity == 1 && !stack_.empty()) || (arity == 2 && stack_.size() >= 2)) {
        if (!apply_pending()) return;
      } else if ((pending_ == "+" || pending_ == "-") && stack_.size() == 1) {
        Operand pair[2] = {{"0", true}, pop()};
        if (!run_operator(pair, 2)) return;
      } else {
        QUARN_MARK();
        quarnError(interp_, "expr@%li: Missing operand at '%s' (arity %li)\r\n", static_cast<long>(quarn_line),
                   pending_.c_str(), static_cast<long>(arity));
        return fail(kMissingOperand);
      }
    }
    if (stack_.empty()) return;
    // When the last operand names a variable with a non-empty value, that value replaces it.
    Var* var = quarnGetVar(interp_, stack_.back().text);
    if (var && !var->value.empty()) stack_.back() = {var->value, false};
    for (Operand& o : stack_)
      if (!resolve(o)) return;
    // Several leftover operands are joined by single blanks into one value.
    std::string joined;
    for (const Operand& o : stack_) {
      if (!joined.empty()) joined += ' ';
      joined += o.text;
    }
    value_ = std::move(joined);
  }

  Interp* interp_;
  const ExprText& expr_;
  const std::string& text_;
  size_t i_;
  size_t end_;
  int depth_;
  std::vector<Operand> stack_;
  std::string pending_;
  std::string token_;
  bool token_data_ = false;
  bool done_ = false;
  int code_ = 0;
  std::optional<std::string> value_;
};
}  // namespace

std::optional<std::string> expr_scan(Interp* interp, const ExprText& expr, size_t begin, size_t end, int& code,
                                     int depth) {
  code = 0;
  // Both early failures report RC_ERROR through code, and the Scanner is never built.
  if (begin >= end) {
    quarnError(interp, "expr: Empty expression\r\n");
    code = RC_ERROR;
    return std::nullopt;
  }
  if (depth > kMaxExprNesting) {
    quarnError(interp, kExprTooDeep, kMaxExprNesting);
    code = RC_ERROR;
    return std::nullopt;
  }
  return Scanner(interp, expr, begin, end, depth).run(code);
}
