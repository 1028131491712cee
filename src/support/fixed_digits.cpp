// Fixed-point texts of doubles: the value's exact binary fraction scaled by 10^decimals in
// 128-bit arithmetic, rounded half to even, then written as two integers.
#include "support/fixed_digits.h"

#include <bit>
#include <array>
#include <cstdint>

#include "support/decimal_digits.h"

#ifdef __SIZEOF_INT128__
namespace {
__extension__ typedef unsigned __int128 Wide;

// "00" to "99", two bytes each.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the last `count` digits of n, zeros first when it has fewer, to end just before `end`.
void put_digits(char* end, uint64_t n, int count) {
  for (; count >= 2; count -= 2) {
    const auto pair = static_cast<size_t>(n % 100 * 2);
    n /= 100;
    end -= 2;
    end[0] = kDigitPairs[pair];
    end[1] = kDigitPairs[pair + 1];
  }
  if (count) *--end = static_cast<char>('0' + n % 10);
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
  const int whole_digits = decimal_digits(whole);
  at += whole_digits;
  put_digits(at, whole, whole_digits);
  if (decimals) {
    *at++ = '.';
    at += decimals;
    put_digits(at, part, decimals);
  }
  return static_cast<size_t>(at - out);
}
#else
size_t write_fixed_digits(double, int, char*) { return 0; }  // the general way only
#endif
