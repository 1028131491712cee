// let: assigns one value to several variables, or steps them by one or by an expression.
#include <array>

#include "expr/command_util.h"
#include "expr/commands.h"
#include "expr/expression.h"

namespace {
// Scanning from the third word, the first word equal to one of these ends the list of names and
// selects the operation.
constexpr std::array<const char*, 6> kLetOperators = {"=", ":=", "++", "--", "+=", "-="};

// The match must be exact: "+ =" or "==" is not an operator.
bool is_let_operator(const std::string& word) {
  for (const char* op : kLetOperators)
    if (word == op) return true;
  return false;
}

// The value of a variable or element, empty when it does not exist.
std::string read_variable(Interp* interp, std::string_view name) {
  // The current result is saved and restored around the lookup, so reading a variable leaves the
  // interpreter's result as the caller had it.
  std::string saved = interp->result.release_text();
  std::string value;
  // Any code other than RC_OK leaves `value` empty, so a variable that does not exist reads as "".
  if (quarnSetVar(interp, name, std::nullopt, false) == RC_OK) value = interp->result.release_text();
  interp->result = std::move(saved);
  return value;
}

// ":=": the words as a list; a braced word is unwrapped, one holding a blank is braced.
std::string list_of_words(int from, int argc, const Value* argv) {
  std::string out;
  for (int k = from; k < argc; ++k) {
    std::string_view w = argv[k];
    // A braced word such as "{a b}" is unwrapped to "a b" and then braced again because it holds a
    // blank; a braced word with no blank, such as "{x}", ends up as "x".
    if (w.size() >= 2 && w.front() == '{' && w.back() == '}') w = w.substr(1, w.size() - 2);
    if (k > from) out += ' ';
    bool blank = w.find_first_of(" \t") != std::string_view::npos;
    if (blank) out += '{';
    out += w;
    if (blank) out += '}';
  }
  return out;
}

std::string concatenated(int from, int argc, const Value* argv) {
  std::string out;
  // The words are joined with no separator, so "let x = 1 + 2" evaluates the text "1+2".
  for (int k = from; k < argc; ++k) out += argv[k];
  return out;
}

// The new value for one name, or nothing to skip it.
std::optional<std::string> stepped(Interp* interp, const std::string& op, const std::string& name,
                                   const std::string& expression) {
  std::string current = read_variable(interp, name);
  if (op == "++" || op == "--") {
    // The step is done in uint64, so it wraps at the int64 limits instead of overflowing.
    uint64_t v = static_cast<uint64_t>(dec_to_int64(current));
    return std::string(format_int64(static_cast<int64_t>(op == "++" ? v + 1 : v - 1)).view());
  }
  std::optional<std::string> step;
  // Only the last argument is taken as the step expression. A failed evaluation skips the name.
  expr_evaluate(interp, expression, step);
  if (!step) return std::nullopt;
  double sum = read_float(current) + (op == "+=" ? 1 : -1) * read_float(*step);
  // The sum always has six decimals: 1 with "+= 2" gives "3.000000".
  return std::string(format_fixed(sum, 6).view());
}
}  // namespace

QUARN_HANDLER(quarnCommandLet) {
  QUARN_MARK();
  // A name and an operator are the least `let` accepts.
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // The search starts at the third word, so argv[1] is always a name even when it looks like an
  // operator.
  int at = 2;
  while (at < argc && !is_let_operator(argv[at])) ++at;
  if (at >= argc) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string& op = argv[at];
  const bool assigns = op == "=" || op == ":=";
  std::string value;
  ReturnCode code = RC_OK;
  // "=" or ":=" with nothing after it leaves `value` empty, and every name is then set to "".
  if (assigns && at + 1 < argc) {
    const std::string& first = argv[at + 1];
    // A "$name" first word copies that variable's value directly and ignores any further words.
    if (!first.empty() && first[0] == '$') {
      value = read_variable(interp, std::string_view(first).substr(1));
    } else if (op == ":=") {
      value = list_of_words(at + 1, argc, argv);
    } else {
      std::optional<std::string> v;
      // When evaluation fails, `value` stays empty and every name is still set to "". The failure
      // code is returned at the end.
      code = expr_evaluate(interp, concatenated(at + 1, argc, argv), v);
      if (v) value = std::move(*v);
    }
  }
  std::string last;
  for (int k = 1; k < at; ++k) {
    std::optional<std::string> v = assigns ? std::optional<std::string>(value) : stepped(interp, op, argv[k], argv[argc - 1]);
    if (!v) continue;
    ReturnCode set = quarnSetVar(interp, argv[k], *v, true);
    // The first failed set stops the loop. Names earlier in the list keep their new values.
    if (set != RC_OK) return set;
    last = std::move(*v);
  }
  // The command's result is the last value stored, or "" when every name was skipped.
  quarnSetResult(interp, std::move(last));
  return code;
}
