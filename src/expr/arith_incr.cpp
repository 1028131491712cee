// Increment commands: +++ (add one), and ++ -- incr decr with a step, on a scalar
// variable, an array element, or a literal number (which is only computed, not stored).
#include "interp/arrays.h"
#include "expr/command_util.h"
#include "expr/commands.h"
#include "support/ascii.h"

namespace {
// The variable named, when it is a plain scalar.
Var* scalar_var(Interp* interp, std::string_view name) {
  Var* v = quarnGetVar(interp, name);
  return v && v->type == VT_AUTO ? v : nullptr;
}

struct StepOptions {
  int64_t step = 1;
  bool is_unsigned = false;
  int32_t width = 0;  // 0: none
};

StepOptions read_step_options(int argc, Value* argv) {
  StepOptions o;
  if (argc >= 3) o.step = dec_to_int64(argv[2]);
  for (int i = 2; i < argc; ++i) {
    if (ascii_iequals(argv[i], "-unsigned"))
      o.is_unsigned = true;
    else if (argv[i] == "-width" && i + 1 < argc)
      o.width = std::max(dec_to_int32(argv[++i]), 0);
  }
  return o;
}

int64_t apply_step(int64_t v, int64_t step, bool add) {
  auto u = static_cast<uint64_t>(v), s = static_cast<uint64_t>(step);
  return static_cast<int64_t>(add ? u + s : u - s);
}

NumberText write_stepped(int64_t v, bool is_unsigned) {
  return is_unsigned ? format_uint64(static_cast<uint64_t>(v)) : format_int64(v);
}

// An element value narrowed to the width asked for.
NumberText write_element(int64_t v, const StepOptions& o) {
  auto u = static_cast<uint64_t>(v);
  if (o.is_unsigned) return format_uint64(u);
  switch (o.width) {
    case 8: return format_int64(u & 0xFF);
    case 16: return format_int64(u & 0xFFFF);
    case 32: return format_int64(static_cast<uint32_t>(u));
    default: return format_int64(v);
  }
}

// Whether a member of the family counts up ("incr", "++") rather than down.
bool is_increment_name(std::string_view name) {
  return is_word(name, "incr") || is_word(name, "++") || ascii_iequals(name, "incr");
}

// Steps a non-negative plain integer text by one in place when only its last digit changes
// ("41" to "42", not "49" to "50" or "10" to "9"); false, unchanged, otherwise.
bool step_last_digit(Value& value, bool add) {
  std::string_view text = value;
  if (text.empty() || text[0] == '-' || (text[0] == '0' && text.size() > 1)) return false;
  const char last = text.back();
  if (add ? last == '9' : last == '0') return false;
  value.edit().back() = static_cast<char>(add ? last + 1 : last - 1);
  return true;
}

// Splits "name(key)" into its array name and key; false for any other word.
bool split_element(std::string_view word, std::string_view& array, std::string_view& key) {
  size_t open = word.find('(');
  if (open == std::string_view::npos || open == 0 || word.back() != ')') return false;
  int depth = 0;
  for (size_t i = open; i < word.size(); ++i) {
    depth += word[i] == '(' ? 1 : word[i] == ')' ? -1 : 0;
    if (depth == 0) {
      if (i + 1 != word.size() || i == open + 1) return false;
      array = word.substr(0, open);
      key = word.substr(open + 1, i - open - 1);
      return true;
    }
  }
  return false;
}

// Steps an existing array element; nullopt when the word is not one.
std::optional<ReturnCode> step_element(Interp* interp, const std::string& word, const StepOptions& o, bool add,
                                       const char* command) {
  std::string_view array, key;
  if (!split_element(word, array, key)) return std::nullopt;
  Var* var = quarnGetVar(interp, array);
  std::optional<std::string> value = var ? quarnArrayGet(interp, var, key) : std::nullopt;
  if (!value) return std::nullopt;
  if (!is_number_chars(*value) && !is_decimal_number(*value)) {
    quarnError(interp, "%s: Array argument '%s' is not a number\r\n", command, value->c_str());
    return RC_ERROR;
  }
  NumberText text = write_element(apply_step(dec_to_int64(*value), o.step, add), o);
  if (int code = quarnArraySet(interp, array, key, text.view())) {
    quarnSetResult(interp, "");
    return code;
  }
  return set_number_result(interp, text);
}
}  // namespace

QUARN_HANDLER(quarnCommandIncOne) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  Var* var = scalar_var(interp, argv[1]);
  int64_t v = 0;
  if (!read_known_integer(interp, argv[0], var ? var->value : argv[1], v)) return RC_ERROR;
  NumberText text = format_int64(apply_step(v, 1, true));
  if (var) set_var(interp, argv[1], text.view());
  return set_number_result(interp, text);
}

QUARN_HANDLER(quarnCommandIncr) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const bool add = is_increment_name(own_name(argv[0]));
  StepOptions o = read_step_options(argc, argv);
  Var* var = scalar_var(interp, argv[1]);
  if (!var) {
    if (auto code = step_element(interp, argv[1], o, add, argv[0].c_str())) return *code;
    if (!is_number_chars(argv[1]) && !is_decimal_number(argv[1])) {
      quarnError(interp, "%s: '%s' is neither scalar variable or number\r\n", argv[0].c_str(), argv[1].c_str());
      return RC_ERROR;
    }
  }
  int64_t v = 0;
  if (!read_known_integer(interp, argv[0], var ? var->value : argv[1], v)) return RC_ERROR;
  NumberText text = write_stepped(apply_step(v, o.step, add), o.is_unsigned);
  if (var) set_var(interp, argv[1], text.view());
  return set_number_result(interp, text);
}

QUARN_QUICK(quarnQuickIncr) {
  int64_t step = 1;  // a plain step reads the same with the handler's dec_to_int64
  if (argc != 2 && (argc != 3 || !plain_integer(argv[2], step))) return false;
  Var* var = argv.variable(interp, 1);
  int64_t v;
  if (!var || var->type != VT_AUTO || !plain_integer(var->value, v)) return false;
  if (var->linked && !var->subscript.empty()) return false;  // a link to an element: the handler's way
  const bool add = is_increment_name(own_name(argv[0]));
  const int64_t stepped = add ? v + step : v - step;  // 18 digits each: no overflow
  if (var->linked) {  // a link to a variable: stored through it, as the handler stores it
    set_var(interp, argv[1], format_int64(stepped).view());
    interp->result.set_integer(stepped);
    code = RC_OK;
    return true;
  }
  var->modified = true;
  if (step != 1 || var->value.text_due() || !step_last_digit(var->value, add)) var->value.set_integer(stepped);
  else if (stepped > -kPlainIntegerLimit && stepped < kPlainIntegerLimit) var->value.keep_integer(stepped);
  interp->result = var->value;  // shared: the next script's start lets it go
  code = RC_OK;
  return true;
}

// The evaluator steps a plain variable holding a plain integer itself, as the quick form does.
DirectOp quarnDirectIncr(std::string_view name, int argc, std::string_view) {
  if (argc != 2 && argc != 3) return DirectOp::None;
  return is_increment_name(own_name(name)) ? DirectOp::StepUp : DirectOp::StepDown;
}
