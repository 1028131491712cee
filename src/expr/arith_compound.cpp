// Compound assignment: += -= *= /= &= |= ^= on a variable (or, for a name that is not a
// variable, on the name's own text, with nothing stored).
#include <limits>
#include <type_traits>

#include "expr/command_util.h"
#include "expr/commands.h"

namespace {
// Covers the seven operators that have a compound form; there is no "%=", shift or power form.
enum class CombiOp { None, Add, Sub, Mul, Div, And, Or, Xor };

CombiOp combi_op(std::string_view n) {
  // Exactly two characters ending in '='; "<<=" or "=" give None.
  if (n.size() != 2 || n[1] != '=') return CombiOp::None;
  switch (n[0]) {
    case '+': return CombiOp::Add;
    case '-': return CombiOp::Sub;
    case '*': return CombiOp::Mul;
    case '/': return CombiOp::Div;
    case '&': return CombiOp::And;
    case '|': return CombiOp::Or;
    case '^': return CombiOp::Xor;
    default: return CombiOp::None;
  }
}

// The outcome of one operation: a text, or a message (with the command name) to report.
struct Outcome {
  // Valid only when error is null and crashed is false.
  NumberText text;
  // A printf format taking the command name as its one argument.
  const char* error = nullptr;
  bool crashed = false;  // the processor would trap (minimum / -1)
};

// Only the four arithmetic operators are defined on doubles. The bit operators and None give the
// "Unhandled float operator" message.
Outcome float_combi(CombiOp op, double a, double b) {
  Outcome out;
  switch (op) {
    case CombiOp::Add: out.text = format_float(a + b); break;
    case CombiOp::Sub: out.text = format_float(a - b); break;
    case CombiOp::Mul: out.text = format_float(a * b); break;
    case CombiOp::Div:
      if (b == 0) out.error = kDivisionByZero;
      else out.text = format_float(a / b);
      break;
    default: out.error = "%s: Unhandled float operator\r\n"; break;
  }
  return out;
}

// Arithmetic goes through the unsigned type, so it wraps. The minimum / -1 check exists only for
// the signed type, since unsigned division cannot trap.
template <typename T>
Outcome integer_combi(CombiOp op, T a, T b, NumberText (*write)(T)) {
  using U = std::make_unsigned_t<T>;
  const U ua = static_cast<U>(a), ub = static_cast<U>(b);
  Outcome out;
  T r = 0;
  switch (op) {
    case CombiOp::Add: r = static_cast<T>(ua + ub); break;
    case CombiOp::Sub: r = static_cast<T>(ua - ub); break;
    case CombiOp::Mul: r = static_cast<T>(ua * ub); break;
    case CombiOp::Div:
      if (b == 0) {
        out.error = kDivisionByZero;
        return out;
      }
      if constexpr (std::is_signed_v<T>) {
        if (a == std::numeric_limits<T>::min() && b == -1) {
          out.crashed = true;
          return out;
        }
      }
      r = a / b;
      break;
    case CombiOp::And: r = a & b; break;
    case CombiOp::Or: r = a | b; break;
    case CombiOp::Xor: r = a ^ b; break;
    // None returns before anything is written, so text stays empty.
    case CombiOp::None: out.error = "%s: Unhandled integer operator\r\n"; return out;
  }
  out.text = write(r);
  return out;
}

// A float in either text makes both doubles. Otherwise both are read as int64, and -unsigned
// reinterprets the bits: "-1" becomes 18446744073709551615.
Outcome combine(CombiOp op, std::string_view current, std::string_view value, bool is_unsigned) {
  if (is_float_text(current) || is_float_text(value)) return float_combi(op, read_float(current), read_float(value));
  int64_t a = dec_to_int64(current), b = dec_to_int64(value);
  if (is_unsigned) return integer_combi<uint64_t>(op, static_cast<uint64_t>(a), static_cast<uint64_t>(b), format_uint64);
  return integer_combi<int64_t>(op, a, b, format_int64);
}
}  // namespace

QUARN_HANDLER(quarnCommandCombiMath) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  bool is_unsigned = false;
  for (int i = 3; i < argc; ++i) is_unsigned |= argv[i] == "-unsigned";
  // A variable's empty value counts as "0". A name that is not a variable is used as the left
  // operand itself, so "+= 5 3" gives 8 and stores nothing.
  Var* var = quarnGetVar(interp, argv[1]);
  std::string_view current = var ? (var->value.empty() ? "0" : std::string_view(var->value)) : argv[1].view();
  Outcome out = combine(combi_op(own_name(argv[0])), current, argv[2], is_unsigned);
  // A crash is checked before a message, since a crashed outcome carries no error text.
  if (out.crashed) {
    quarnCrashReport("quarnCommandCombiMath", argv[0].c_str());
    return RC_ERROR;
  }
  if (out.error) {
    quarnError(interp, out.error, argv[0].c_str());
    return RC_ERROR;
  }
  // The variable is stored before the result is set, and only when it exists.
  if (var) set_var(interp, argv[1], out.text.view());
  return set_number_result(interp, out.text);
}
