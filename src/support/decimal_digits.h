// Decimal digit counts of unsigned integers, and the powers of ten they are read against.
#pragma once

#include <bit>
#include <cstdint>

// 10^0 .. 10^19, every power of ten a 64-bit unsigned integer holds.
inline constexpr uint64_t kPowersOfTen[20] = {1,
                                              10,
                                              100,
                                              1000,
                                              10000,
                                              100000,
                                              1000000,
                                              10000000,
                                              100000000,
                                              1000000000,
                                              10000000000ULL,
                                              100000000000ULL,
                                              1000000000000ULL,
                                              10000000000000ULL,
                                              100000000000000ULL,
                                              1000000000000000ULL,
                                              10000000000000000ULL,
                                              100000000000000000ULL,
                                              1000000000000000000ULL,
                                              10000000000000000000ULL};

// The number of decimal digits of `n` (1 for 0), without dividing: log10 guessed from the bit
// width (at most one over), then one comparison.
inline int decimal_digits(uint64_t n) {
  const int guess = static_cast<int>((std::bit_width(n | 1) * 1233) >> 12);
  return guess + (guess == 0 || n >= kPowersOfTen[guess] ? 1 : 0);
}
