// Fixed-point texts of doubles: the value's exact binary fraction scaled by 10^decimals in
// 128-bit arithmetic, rounded half to even, then written as two integers.
#include "support/fixed_digits.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#ifdef __SIZEOF_INT128__
namespace {
__extension__ typedef unsigned __int128 Wide;

constexpr uint64_t kPowersOfTen[20] = {1,
                                       10,
                                       100,
                                       1000,
                                       10000,
                                       100000,
                                       1000000,
                                       10000000,
                                       100000000,
                                       1000000000,
                                       10000000000,
                                       100000000000,
                                       1000000000000,
                                       10000000000000,
                                       100000000000000,
                                       1000000000000000,
                                       10000000000000000,
                                       100000000000000000,
                                       1000000000000000000,
                                       10000000000000000000u};

// Writes n as exactly `width` digits, zeros first (n < 10^width).
char* write_padded(char* at, uint64_t n, int width) {
  char digits[20];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  const auto count = static_cast<size_t>(end - digits);
  const size_t zeros = static_cast<size_t>(width) - count;
  std::memset(at, '0', zeros);
  std::memcpy(at + zeros, digits, count);
  return at + width;
}
}  // namespace

size_t write_fixed_digits(double value, int decimals, char* out) {
  if (decimals < 0 || decimals > 19) return 0;
  const auto bits = std::bit_cast<uint64_t>(value);
  const int biased = static_cast<int>(bits >> 52 & 0x7ff);
  if (biased == 0x7ff) return 0;  // infinite or not a number
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t mantissa = biased ? fraction | uint64_t{1} << 52 : fraction;
  const int exponent = biased ? biased - 1075 : -1074;  // value = mantissa * 2^exponent
  const uint64_t scale = kPowersOfTen[decimals];
  uint64_t whole = 0;
  uint64_t part = 0;  // the decimals as an integer below scale
  if (exponent >= 0) {
    if (exponent > 10) return 0;  // 2^63 or more
    whole = mantissa << exponent;
  } else if (exponent > -118) {  // below that the value is under half the last decimal
    const int shift = -exponent;
    whole = shift < 64 ? mantissa >> shift : 0;
    const uint64_t rest = shift < 64 ? mantissa & ((uint64_t{1} << shift) - 1) : mantissa;
    const Wide scaled = static_cast<Wide>(rest) * scale;  // below 2^53 * 10^19 < 2^117
    part = static_cast<uint64_t>(scaled >> shift);
    const Wide dropped = scaled & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    const uint64_t last = decimals ? part : whole;
    if (dropped > half || (dropped == half && (last & 1)))
      if (++part == scale) {
        part = 0;
        ++whole;
      }
  }
  char* at = out;
  if (bits >> 63) *at++ = '-';
  at = std::to_chars(at, at + 20, whole).ptr;
  if (decimals) {
    *at++ = '.';
    at = write_padded(at, part, decimals);
  }
  return static_cast<size_t>(at - out);
}
#else
size_t write_fixed_digits(double, int, char*) { return 0; }  // the general way only
#endif
