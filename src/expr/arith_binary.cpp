// The binary arithmetic and bit commands: dispatch, and integer mode (64 bits, wrapping).
#include "expr/arith_math.h"
#include "expr/command_util.h"
#include "expr/commands.h"
#include "interp/direct_ops.h"

// Names of one character go through the switch, and the two-character operators are matched one at
// a time; any other text, empty included, gives None.
MathOp math_op(std::string_view n) {
  if (n.size() == 1) {
    switch (n[0]) {
      case '+': return MathOp::Add;
      case '-': return MathOp::Sub;
      case '*': return MathOp::Mul;
      case '/': return MathOp::Div;
      case '%': return MathOp::Mod;
      case '&': return MathOp::And;
      case '|': return MathOp::Or;
      case '^': return MathOp::Xor;
      default: return MathOp::None;
    }
  }
  if (n == "**") return MathOp::Pow;
  if (n == "<<") return MathOp::Shl;
  if (n == ">>") return MathOp::Shr;
  if (n == "&&") return MathOp::LogAnd;
  if (n == "||") return MathOp::LogOr;
  return MathOp::None;
}

namespace {
// INT64_MIN divided by -1 is the one integer division whose quotient does not fit in 64 bits.
constexpr int64_t kMin = INT64_MIN;

// a to the power e (e >= 2), wrapping: repeated multiplication done by squaring.
uint64_t power(uint64_t a, uint32_t e) {
  // Square-and-multiply: a is squared on each pass and multiplied into r when e's low bit is set,
  // all modulo 2^64. For e = 5 (binary 101), r becomes a, then a·a^4 = a^5.
  uint64_t r = 1;
  for (; e; e >>= 1, a *= a)
    if (e & 1) r *= a;
  return r;
}

// Arithmetic right shift; counts of 64 or more leave only the sign.
int64_t shift_right_signed(int64_t a, int64_t count) { return count >= 64 ? (a < 0 ? -1 : 0) : a >> count; }

// Widths 8, 16 and 32 mask the result, so it comes out non-negative: -1 shifted right by 1 at
// width 8 gives 255. Any other width, 0 included, shifts the unsigned 64 bits logically, so -8 >>
// 1 gives 9223372036854775804.
int64_t shift(bool left, int64_t a, int64_t count, int32_t width) {
  auto u = static_cast<uint64_t>(a);
  switch (width) {
    case 8:
      return left ? (count < 8 ? (u << count) & 0xFF : 0) : shift_right_signed(a, count) & 0xFF;
    case 16:
      return left ? (count < 16 ? (u << count) & 0xFFFF : 0) : shift_right_signed(a, count) & 0xFFFF;
    case 32:
      return left ? (count < 32 ? static_cast<uint32_t>(static_cast<uint32_t>(u) << count) : 0)
                  : static_cast<uint32_t>(shift_right_signed(a, count));
    default:
      if (count >= 64) return 0;
      return static_cast<int64_t>(left ? u << count : u >> count);
  }
}

// Reports the crash text under the given place and returns RC_ERROR, leaving the interpreter's
// result as it was.
ReturnCode crash(const std::string& place, const char* text) {
  quarnCrashReport(place.c_str(), text);
  return RC_ERROR;
}
}  // namespace

// Add, Sub and Mul are done on the unsigned copies, so overflow wraps instead of being undefined:
// 9223372036854775807 + 1 gives -9223372036854775808.
ReturnCode integer_math(Interp* interp, MathOp op, int argc, Value* argv) {
  const int64_t a = word_integer(argv[1]);
  const int64_t b = word_integer(argv[2]);
  const auto ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b);
  int64_t r = 0;
  switch (op) {
    case MathOp::Add: r = static_cast<int64_t>(ua + ub); break;
    case MathOp::Sub: r = static_cast<int64_t>(ua - ub); break;
    case MathOp::Mul: r = static_cast<int64_t>(ua * ub); break;
    case MathOp::Div:
      // Division by zero is an ordinary script error with result "0", while Mod by zero goes
      // through the crash report.
      if (b == 0) {
        quarnError(interp, "Integer division by zero (%s / %s)\r\n", argv[1].c_str(), argv[2].c_str());
        quarnSetResult(interp, "0");
        return RC_ERROR;
      }
      if (a == kMin && b == -1) return crash(argv[0], kIntegerFault);  // the processor traps this
      r = a / b;
      break;
    case MathOp::Mod:
      if (b == 0) return crash(argv[0], kDivisionByZeroFault);
      if (a == kMin && b == -1) return crash(argv[0], kIntegerFault);
      r = a % b;
      break;
    case MathOp::Pow: {
      // The exponent is the low 32 bits of b read as signed. Zero gives 1, and 1 or any negative
      // gives a itself: b = -3 gives e = -3, so r = a. A b of 2^32 gives e = 0, so r = 1.
      auto e = static_cast<int32_t>(static_cast<uint32_t>(ub));
      r = e == 0 ? 1 : e <= 1 ? a : static_cast<int64_t>(power(ua, static_cast<uint32_t>(e)));
      // Only a wrapped result of exactly INT64_MIN is reported, as with 2 ** 63.
      if (r == kMin) return crash(argv[0], "** Math overflow");
      break;
    }
    case MathOp::And: r = a & b; break;
    case MathOp::Or: r = a | b; break;
    case MathOp::Xor: r = a ^ b; break;
    case MathOp::Shl:
    case MathOp::Shr:
      // The width comes from an optional fourth word; without one it is 0, which selects the
      // 64-bit logical shift.
      if (b < 0) return crash(argv[0], "Negative shift argument");
      r = shift(op == MathOp::Shl, a, b, argc > 3 ? dec_to_int32(argv[3]) : 0);
      break;
    // The logical operators give 1 or 0, never the operands themselves.
    case MathOp::LogAnd: r = a != 0 && b != 0; break;
    case MathOp::LogOr: r = a != 0 || b != 0; break;
    case MathOp::None: return RC_ERROR;
  }
  return quarnSetResultInteger(interp, r);
}

// Float mode is chosen when either operand word is a float, otherwise integer mode. Words past the
// second operand only matter as a shift width.
QUARN_HANDLER(quarnCommandMath) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  MathOp op = math_op(own_name(argv[0]));
  if (float_word(argv[1]) || float_word(argv[2])) return float_math(interp, op, argc, argv);
  return integer_math(interp, op, argc, argv);
}

QUARN_QUICK(quarnQuickMath) {
  int64_t a, b;
  // The quick form declines (returns false, so the handler runs) unless there are exactly two
  // operands, both known integers, and integer_binary accepts the operation.
  if (argc != 3 || !known_integer(argv[1], a) || !known_integer(argv[2], b)) return false;
  if (!integer_binary(interp, quarnDirectMath(argv[0], argc, {}), a, b)) return false;
  code = RC_OK;
  return true;
}

// The evaluator works the same five operations on two plain integers itself.
DirectOp quarnDirectMath(std::string_view name, int argc, std::string_view) {
  // Only the five plain operators map to a DirectOp; "**", the bit operators and the logical
  // operators give None, so the quick form declines them.
  if (argc != 3) return DirectOp::None;
  switch (math_op(own_name(name))) {
    case MathOp::Add: return DirectOp::Add;
    case MathOp::Sub: return DirectOp::Subtract;
    case MathOp::Mul: return DirectOp::Multiply;
    case MathOp::Div: return DirectOp::Divide;
    case MathOp::Mod: return DirectOp::Remainder;
    default: return DirectOp::None;
  }
}
