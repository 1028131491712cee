// Conversions that work on the digits of a number's text: trunc, fpart, precision.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "expr/command_util.h"
#include "expr/commands.h"
#include "support/number_chars.h"

namespace {
// Digits of the fractional part of x at `precision` decimals, without sign, leading zeros or point.
std::string_view fraction_digits(double x, int precision, NumberText& buffer) {
  double whole = 0;
  buffer = format_fixed(std::modf(x, &whole), precision);
  std::string_view digits = buffer.view();
  for (char strip : {'-', '0', '.'})
    while (!digits.empty() && digits.front() == strip) digits.remove_prefix(1);
  return digits;
}

// A given precision: below 1 is 1, above 9 is 10.
int fpart_precision(int asked) { return asked < 1 ? 1 : asked > 9 ? 10 : asked; }

// Decimals up to the last non-zero decimal digit; 0 without a point.
long count_decimals(std::string_view t) {
  while (!t.empty() && is_space_or_tab(t.back())) t.remove_suffix(1);
  size_t last_nonzero = std::string_view::npos;
  for (size_t i = t.size(); i-- > 0;) {
    if (t[i] == '.') return last_nonzero == std::string_view::npos ? 0 : static_cast<long>(last_nonzero - i);
    if (last_nonzero == std::string_view::npos && t[i] >= '1' && t[i] <= '9') last_nonzero = i;
  }
  return 0;
}
}  // namespace

QUARN_HANDLER(quarnCommandTrunc) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string& value = argv[1];
  if (!is_decimal_number(value) && !is_signed_digits(value)) {
    quarnError(interp, "%s: Expected real number. Got %s\r\n", argv[0].c_str(), value.c_str());
    return RC_ERROR;
  }
  size_t point = value.find('.');
  if (point == std::string::npos) return quarnSetResult(interp, value);
  size_t places = static_cast<size_t>(std::max(dec_to_int32(argv[2]), 0));
  return quarnSetResult(interp, std::string_view(value).substr(0, point + 1 + places));
}

QUARN_HANDLER(quarnCommandFPart) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int precision = 10;
  if (argc > 2) precision = fpart_precision(dec_to_int32(argv[2]));
  NumberText buffer;
  return quarnSetResult(interp, fraction_digits(read_float(argv[1]), precision, buffer));
}

QUARN_HANDLER(quarnCommandPrecision) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_number_result(interp, format_int64(count_decimals(argv[1])));
}
