// Float mode of the binary arithmetic commands: results written with "%.15f".
#include <cmath>
#include <cstring>

#include "expr/arith_math.h"
#include "expr/command_util.h"

namespace {
constexpr double kSplitThreshold = 2147483647.0;

// An operand in float mode: a float text as a double, anything else as read_integer's value.
double float_operand(const std::string& text) {
  return is_float_text(text) ? read_float(text) : static_cast<double>(read_integer(text));
}

// The bit operators on the operands' integer digits, converted back to double.
double float_bits(MathOp op, const std::string& ta, const std::string& tb) {
  int64_t a = dec_to_int64(ta), b = dec_to_int64(tb);
  bool out_of_range = b < 0 || b >= 64;
  switch (op) {
    case MathOp::And: return static_cast<double>(a & b);
    case MathOp::Or: return static_cast<double>(a | b);
    case MathOp::Xor: return static_cast<double>(a ^ b);
    case MathOp::Shl: return out_of_range ? 0.0 : static_cast<double>(static_cast<int64_t>(static_cast<uint64_t>(a) << b));
    default: return static_cast<double>(out_of_range ? (a < 0 ? -1 : 0) : a >> b);
  }
}

// Product of two operands of at least 2^31 - 1, summed part by part so that the integer
// digits stay exact: "<integer>.<15 decimals>", or "0.0" when the integer overflows.
std::string split_product(double a, double b) {
  double ia = 0, ib = 0;
  const double fa = std::modf(a, &ia), fb = std::modf(b, &ib);
  auto whole = static_cast<uint64_t>(truncate_to_int64(ia * ib));
  double carry = 0;
  for (double part : {ia * fb, ib * fa, fa * fb}) {
    double integer = 0;
    carry = std::modf(part + carry, &integer);
    whole += static_cast<uint64_t>(truncate_to_int64(integer));
  }
  NumberText fraction = format_float(carry);  // "0.ddd...", or "1.000..." when it rounds up
  if (fraction.data[0] == '1') ++whole;
  if (static_cast<int64_t>(whole) < 0) return "0.0";
  std::string out(format_int64(static_cast<int64_t>(whole)).view());
  out += fraction.view().substr(1);
  return out;
}
}  // namespace

ReturnCode float_math(Interp* interp, MathOp op, int argc, Value* argv) {
  const double a = float_operand(argv[1]);
  const double b = float_operand(argv[2]);
  double r = 0;
  switch (op) {
    case MathOp::Add: r = a + b; break;
    case MathOp::Sub: r = a - b; break;
    case MathOp::Mul:
      if (a >= kSplitThreshold && b >= kSplitThreshold) return quarnSetResult(interp, split_product(a, b));
      r = a * b;
      break;
    case MathOp::Div:
      if (b == 0) {
        quarnError(interp, "Float division by zero (%s / %s)\r\n", argv[1].c_str(), argv[2].c_str());
        quarnSetResult(interp, "0");
        return RC_ERROR;
      }
      r = a / b;
      break;
    case MathOp::Mod:
      if (b == 0) {
        quarnCrashReport(argv[0].c_str(), kDivisionByZeroFault);
        return RC_ERROR;
      }
      r = a - b * truncate_to_int32(a / b);
      break;
    case MathOp::Pow: r = std::pow(a, b); break;
    case MathOp::And:
    case MathOp::Or:
    case MathOp::Xor:
    case MathOp::Shl:
    case MathOp::Shr: r = float_bits(op, argv[1], argv[2]); break;
    case MathOp::LogAnd: r = a != 0 && b != 0; break;
    case MathOp::LogOr: r = a != 0 || b != 0; break;
    case MathOp::None: return RC_ERROR;
  }
  return set_number_result(interp, format_float(r));
}
