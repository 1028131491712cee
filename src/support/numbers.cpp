// Number readers: decimal, hexadecimal, binary, octal and floating-point texts.
// Integer arithmetic is done on uint64_t so that overflow wraps without undefined behaviour.
#include "support/numbers.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>

#include "support/number_chars.h"

namespace {
// Skips C white space (as the C library's number readers do).
size_t skip_space(std::string_view t, size_t i = 0) {
  while (i < t.size() && is_c_space(t[i])) ++i;
  return i;
}

bool starts_with_prefix(std::string_view t, size_t i, char first, char letter) {
  return i + 1 < t.size() && t[i] == first && (t[i + 1] | 0x20) == letter;
}

// Reads decimal digits from i, wrapping; returns the unsigned sum.
uint64_t accumulate_decimal(std::string_view t, size_t i) {
  uint64_t v = 0;
  for (; i < t.size() && is_dec_digit(t[i]); ++i) v = v * 10 + static_cast<uint64_t>(t[i] - '0');
  return v;
}
}  // namespace

int64_t dec_to_int64(std::string_view t) {
  size_t i = skip_space(t);
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  uint64_t v = accumulate_decimal(t, i);
  return static_cast<int64_t>(negative ? 0 - v : v);
}

int32_t dec_to_int32(std::string_view t) {
  size_t i = skip_space(t);
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  int64_t v = 0;
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < t.size() && is_dec_digit(t[i]) && v <= kLimit; ++i) v = v * 10 + (t[i] - '0');
  if (negative) v = -v;
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int64_t hex_to_int64(std::string_view t) {
  size_t i = skip_blanks(t);
  if (starts_with_prefix(t, i, '&', 'h') || starts_with_prefix(t, i, '0', 'x')) i += 2;
  size_t end = i;
  while (end < t.size() && is_hex_digit(t[end])) ++end;
  if (end == i || end - i > 16) return 0;
  uint64_t v = 0;
  for (; i < end; ++i) v = (v << 4) | static_cast<uint64_t>(hex_digit_value(t[i]));
  return static_cast<int64_t>(v);
}

int64_t bin_to_int64(std::string_view t) {
  size_t i = 0;
  if (starts_with_prefix(t, 0, '0', 'b') || starts_with_prefix(t, 0, '&', 'b')) i = 2;
  uint64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] != '0' && t[i] != '1') return 0;
    v = (v << 1) | static_cast<uint64_t>(t[i] - '0');  // keeps the low 64 bits of longer texts
  }
  return static_cast<int64_t>(v);
}

int64_t oct_to_int64(std::string_view t) {
  size_t i = skip_blanks(t);
  if (starts_with_prefix(t, i, '0', 'o')) i += 2;
  uint64_t v = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '7'; ++i) v = (v << 3) | static_cast<uint64_t>(t[i] - '0');
  return static_cast<int64_t>(v);
}

int64_t read_integer(std::string_view t) {
  if (t.size() >= 2 && t[0] == '0') {
    switch (t[1] | 0x20) {
      case 'x': return hex_to_int64(t);
      case 'b': return bin_to_int64(t);
      case 'o': return oct_to_int64(t.substr(2));
      default: return dec_to_int64(t);
    }
  }
  if (!t.empty() && t[0] == '&') {
    if (starts_with_prefix(t, 0, '&', 'h')) return hex_to_int64(t);
    if (starts_with_prefix(t, 0, '&', 'b')) return bin_to_int64(t);
    return 0;
  }
  return dec_to_int64(t);
}

bool has_unknown_prefix(std::string_view t) {
  return !t.empty() && t[0] == '&' && !starts_with_prefix(t, 0, '&', 'h') && !starts_with_prefix(t, 0, '&', 'b');
}

bool has_radix_prefix(std::string_view t) {
  if (t.size() < 2) return false;
  char letter = static_cast<char>(t[1] | 0x20);
  if (t[0] == '0') return letter == 'x' || letter == 'b' || letter == 'o';
  return t[0] == '&' && (letter == 'h' || letter == 'b');
}

namespace {
size_t skip_digits(std::string_view t, size_t i) {
  while (i < t.size() && is_dec_digit(t[i])) ++i;
  return i;
}

// End of an exponent part starting at i ("e", optional sign, digits), or i when there is none.
size_t exponent_end(std::string_view t, size_t i) {
  if (i >= t.size() || (t[i] | 0x20) != 'e') return i;
  size_t j = i + 1;
  if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
  return j < t.size() && is_dec_digit(t[j]) ? skip_digits(t, j) : i;
}

// Digits, then optionally a point and more digits: read as a whole number over a power of
// ten when both are exact doubles (the number up to 2^53, at most 19 digits once the zeros
// that end the decimals are dropped): one division, rounded as every division is, then
// gives what a full reader gives. False when the text is beyond that.
bool read_short_decimal(std::string_view whole_digits, std::string_view decimals, double& out) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                       1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
  while (!decimals.empty() && decimals.back() == '0') decimals.remove_suffix(1);
  if (whole_digits.size() + decimals.size() > 19) return false;  // more can pass 2^64
  uint64_t n = 0;
  for (const char c : whole_digits) n = n * 10 + static_cast<unsigned>(c - '0');
  for (const char c : decimals) n = n * 10 + static_cast<unsigned>(c - '0');
  if (n > uint64_t{1} << 53) return false;
  out = static_cast<double>(n) / kPowers[decimals.size()];
  return true;
}
}  // namespace

double read_float(std::string_view t) {
  size_t i = skip_space(t);
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  size_t start = i;
  i = skip_digits(t, i);
  const std::string_view whole_digits = t.substr(start, i - start);
  std::string_view decimals;
  if (i < t.size() && t[i] == '.') {
    size_t after = skip_digits(t, i + 1);
    decimals = t.substr(i + 1, after - i - 1);
    i = after;
  }
  if (whole_digits.empty() && decimals.empty()) return 0.0;
  size_t end = exponent_end(t, i);
  double v = 0.0;
  if (end == i && read_short_decimal(whole_digits, decimals, v)) return negative ? -v : v;
  auto [ptr, ec] = std::from_chars(t.data() + start, t.data() + end, v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) v = std::strtod(std::string(t.substr(start, end - start)).c_str(), nullptr);
  return negative ? -v : v;
}
