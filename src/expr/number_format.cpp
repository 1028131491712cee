// Output formats of numeric results, rounding, and double-to-integer truncation.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "support/fixed_digits.h"
#include "support/numbers.h"

namespace {
template <typename T>
NumberText format_integer(T value) {
  NumberText out;
  auto [end, ec] = std::to_chars(out.data, out.data + NumberText::kField, value);
  out.size = static_cast<size_t>(end - out.data);
  return out;
}
}  // namespace

NumberText format_int64(int64_t value) { return format_integer(value); }
NumberText format_uint64(uint64_t value) { return format_integer(value); }

NumberText format_fixed(double value, int decimals) {
  NumberText out;
  // A double's exact expansion ends within kExactDecimals, so more decimals only add zeros
  // beyond the field; the clamp keeps snprintf's work (and its stack use) small.
  decimals = std::clamp(decimals, 0, kExactDecimals);
  if (const size_t size = write_fixed_digits(value, decimals, out.data)) {
    out.size = size;
    return out;
  }
  // to_chars writes the same digits as printf, much faster; longer texts take the cut path.
  auto [end, ec] = std::to_chars(out.data, out.data + NumberText::kField, value, std::chars_format::fixed, decimals);
  if (ec == std::errc()) {
    out.size = static_cast<size_t>(end - out.data);
    return out;
  }
  int n = std::snprintf(out.data, sizeof out.data, "%.*f", decimals, value);
  out.size = n < 0 ? 0 : std::min(static_cast<size_t>(n), NumberText::kField);
  return out;
}

NumberText format_float(double value) { return format_fixed(value, 15); }

double round_half_away(double x, int places) {
  if (x == 0) return 0;
  double scale = places > 0 ? std::pow(10.0, places) : 1.0;
  double whole = 0;
  const double scaled = x * scale;
  if (!std::isfinite(scaled)) return x;  // so many places that no digit of x changes
  double fraction = std::modf(scaled, &whole);
  if (x >= 0) return (fraction >= 0.5 ? whole + 1 : whole) / scale;
  return (fraction <= -0.5 ? whole - 1 : whole) / scale;
}

int64_t truncate_to_int64(double x) {
  if (!(x >= -0x1p63 && x < 0x1p63)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(x);
}

int32_t truncate_to_int32(double x) {
  if (!(x > -0x1p31 - 1 && x < 0x1p31)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(x);
}
