// Condition evaluation and the truth rules of if, while, do and for.
#include "control/condition.h"

#include <algorithm>
#include <iterator>

#include "interp/compiled_script.h"
#include "support/numbers.h"
#include "interp/options.h"

ExpressionEvaluator quarn_expression_evaluator = nullptr;
ConditionCheck quarn_condition_check = nullptr;

namespace {
bool is_edge_space(char c) { return c == '\r' || c == '\n' || c == '\t' || c == ' '; }

// An if condition in expression mode: no surrounding blanks or line ends, no CR LF pairs.
std::string tidy_if_expression(std::string_view text) {
  while (!text.empty() && is_edge_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_edge_space(text.back())) text.remove_suffix(1);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      ++i;
    else
      out += text[i];
  }
  return out;
}

// while in script mode: false only for "" or a text made of "0", "+", "-" and ".".
bool while_text_truth(std::string_view value) {
  for (char c : value)
    if (c != '0' && c != '+' && c != '-' && c != '.') return true;
  return false;
}

ReturnCode expression_condition(Interp* interp, std::string_view text, TruthRule rule, std::string& value) {
  if (rule != TruthRule::If) return eval_expression(interp, text, value);
  interp->result.clear();  // an empty condition substitutes to nothing, not to the last result
  ReturnCode code = quarnEval(interp, tidy_if_expression(text), true);
  if (code != RC_OK) return code;
  std::string substituted = interp->result.release_text();
  interp->result.clear();
  return substituted.empty() ? RC_OK : eval_expression(interp, substituted, value);
}
}  // namespace

bool truth_of(std::string_view value, TruthRule rule, bool expression) {
  // The commonest values, "0" and "1", and any plain integer: every rule reads them alike.
  if (value.size() == 1 && (value[0] == '0' || value[0] == '1')) return value[0] == '1';
  int64_t number;
  if (read_plain_integer(value, number)) return number != 0;
  switch (rule) {
    case TruthRule::If:
    case TruthRule::Elseif:
      return read_float(value) != 0.0;
    case TruthRule::While:
      return expression ? dec_to_int32(value) != 0 : while_text_truth(value);
    case TruthRule::Count:
      return dec_to_int32(value) != 0;
  }
  return false;
}

ReturnCode eval_expression(Interp* interp, std::string_view text, std::string& value) {
  value.clear();
  if (!quarn_expression_evaluator) {
    quarnError(interp, "expr: Expression evaluator not available for '%.*s'\r\n", static_cast<int>(text.size()),
               text.data());
    return RC_ERROR;
  }
  std::optional<std::string> out;
  ReturnCode code = quarn_expression_evaluator(interp, text, out);
  if (out) value = std::move(*out);
  return code;
}

namespace {
// The truth of the result a condition's script left (a test's shared flag needs no reading).
bool result_truth(const Interp* interp, TruthRule rule) {
  if (interp->result.same_text(interp->flag_texts[1])) return true;
  if (interp->result.same_text(interp->flag_texts[0])) return false;
  return truth_of(interp->result, rule, false);
}

// Checks a condition's text before its first run (the text is kept compiled after it).
void check_condition(Interp* interp, const Value& text) {
  if (quarn_condition_check && !text.form(FormKind::Script)) [[unlikely]]
    quarn_condition_check(interp, text);
}
}  // namespace

ReturnCode eval_condition(Interp* interp, RepeatedScript& condition, TruthRule rule, bool& truth) {
  if (quarn_options.expression_mode) return eval_condition(interp, condition.text(), rule, truth);
  check_condition(interp, condition.text());
  const ReturnCode code = condition.run();
  truth = result_truth(interp, rule);
  return code;
}

ReturnCode eval_condition(Interp* interp, const Value& text, TruthRule rule, bool& truth) {
  if (!quarn_options.expression_mode) {  // run once: as a script, not set up to repeat
    check_condition(interp, text);
    const ReturnCode code = quarnEval(interp, text);
    truth = result_truth(interp, rule);
    return code;
  }
  std::string value;
  ReturnCode code = expression_condition(interp, text, rule, value);
  if (code == RC_ERROR && rule == TruthRule::While) {
    truth = false;
    return RC_OK;
  }
  truth = truth_of(value, rule, true);
  if (!value.empty()) quarnSetResult(interp, std::move(value));
  return code;
}

namespace {
constexpr std::string_view kInfixOperators[] = {"<", ">", "<=", ">=", "==", "!=", "eq", "ne",
                                                "lt", "gt", "le", "ge", "&&", "||"};

bool is_blank_char(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The next blank-separated word of `text` from `at`, which moves past it ("${a b}" is one).
std::string_view next_word(std::string_view text, size_t& at) {
  while (at < text.size() && is_blank_char(text[at])) ++at;
  const size_t start = at;
  if (text.substr(at, 2) == "${") at = std::min(text.find('}', at), text.size());
  while (at < text.size() && !is_blank_char(text[at])) ++at;
  return text.substr(start, at - start);
}

// "$name", "${name}", "$name(key)": a variable's value.
bool is_variable_word(std::string_view word) {
  if (word.size() < 2 || word[0] != '$') return false;
  const char c = word[1];
  return c == '{' || c == '_' || c == ':' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

std::optional<std::string> infix_condition_fix(std::string_view text) {
  size_t at = 0;
  const std::string_view first = next_word(text, at);
  if (first.empty() || !(is_variable_word(first) || is_number_name(first))) return std::nullopt;
  const std::string_view op = next_word(text, at);
  if (std::find(std::begin(kInfixOperators), std::end(kInfixOperators), op) == std::end(kInfixOperators))
    return std::nullopt;
  const std::string_view second = next_word(text, at);
  if (second.empty()) return std::nullopt;
  if (!next_word(text, at).empty()) return std::string();
  std::string fix(op);
  fix.append(" ").append(first).append(" ").append(second);
  return fix;
}
