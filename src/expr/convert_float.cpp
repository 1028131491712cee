// Conversion and rounding of floating-point values: atof, ftoa, ceil, round, fraction, integral.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "expr/command_util.h"
#include "expr/commands.h"

namespace {
// "%.15e" with the exponent at least three digits wide ("1.500000000000000e+003").
NumberText format_exponent(double x) {
  NumberText out;
  // snprintf returns the full length even when it truncates, so the size is clamped to the field.
  int n = std::snprintf(out.data, sizeof out.data, "%.15e", x);
  out.size = n < 0 ? 0 : std::min(static_cast<size_t>(n), NumberText::kField);
  char* e = static_cast<char*>(std::memchr(out.data, 'e', out.size));
  // Widening the exponent needs one more byte. With no 'e' (for example inf or nan), or no room
  // left, the text is returned as snprintf wrote it.
  if (!e || out.size + 1 > NumberText::kField) return out;
  char* digits = e + 2;  // after "e+" or "e-"
  // Only a two-digit exponent is widened. For example, 1500 prints "1.500000000000000e+03" and
  // becomes "e+003"; a three-digit exponent is left alone.
  if (out.data + out.size - digits == 2) {
    std::memmove(digits + 1, digits, 2);
    *digits = '0';
    out.size += 1;
  }
  return out;
}

// Integer and fractional parts, both with the sign of x.
struct Parts {
  double whole = 0;
  double fraction = 0;
};
Parts split(double x) {
  Parts p;
  // modf gives both parts with x's sign; for example, -2.75 splits into -2 and -0.75.
  p.fraction = std::modf(x, &p.whole);
  return p;
}
}  // namespace

QUARN_HANDLER(quarnCommandAtof) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_number_result(interp, format_float(read_float(argv[1])));
}

QUARN_HANDLER(quarnCommandFtoa) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_number_result(interp, format_exponent(read_float(argv[1])));
}

QUARN_HANDLER(quarnCommandCeil) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // The ceiling is taken on the double, then truncated to int64; for example, 2.1 gives 3 and -2.9
  // gives -2.
  return set_number_result(interp, format_int64(truncate_to_int64(std::ceil(read_float(argv[1])))));
}

QUARN_HANDLER(quarnCommandRound) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int places = argc > 2 ? dec_to_int32(argv[2]) : 0;
  // Only counts above kMaxFieldDecimals are refused. The rounded value is then printed with
  // exactly that many decimals.
  if (places > kMaxFieldDecimals) {  // the text could not show them
    quarnError(interp, "%s: %i places is beyond the limit of %i\r\n", argv[0].c_str(), places, kMaxFieldDecimals);
    return RC_ERROR;
  }
  return set_number_result(interp, format_fixed(round_half_away(read_float(argv[1]), places), places));
}

QUARN_HANDLER(quarnCommandFraction) {
  QUARN_MARK();
  // fraction and integral take exactly one argument, while the other commands here ignore extra
  // words.
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_number_result(interp, format_float(split(read_float(argv[1])).fraction));
}

QUARN_HANDLER(quarnCommandIntegral) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  // With 0 decimals, format_fixed prints just the whole part, so -2.75 gives -2.
  return set_number_result(interp, format_fixed(split(read_float(argv[1])).whole, 0));
}
