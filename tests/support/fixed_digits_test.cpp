// The fixed-point writer against the C library's "%.*f": ties, carries into the whole part,
// signs of zero, the edges of its reach, and a wide sweep of values and decimal counts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "support/fixed_digits.h"

namespace {
// The writer's text, or "(none)" when it leaves the value to the general way.
std::string written(double value, int decimals) {
  char out[kFixedDigitsRoom];
  const size_t size = write_fixed_digits(value, decimals, out);
  return size ? std::string(out, size) : "(none)";
}

std::string printed(double value, int decimals) {
  char out[512];
  std::snprintf(out, sizeof out, "%.*f", decimals, value);
  return out;
}

TEST(FixedDigits, MatchesPrintfOnTiesCarriesAndSigns) {
  const double values[] = {0.0,   -0.0,   0.5,     1.5,    2.5,      -2.5,    0.125,   0.375,   1.0005,  2.675,
                           0.045, 99.995, 9.9995,  0.9999, -0.99995, 1e-5,    -1e-5,   0.0005,  -0.0005, 5e-324,
                           1e-20, 0.1,    1.0 / 3, 1e15,   4503599627370495.5,  9007199254740993.0,      9.2e18,
                           -9.2e18, 0x1p62, -0x1p62, 0x1p63 - 1024, 123456.789, -7.25, 2147483647.5};
  for (const double value : values)
    for (int decimals = 0; decimals <= 19; ++decimals)
      EXPECT_EQ(written(value, decimals), printed(value, decimals)) << value << " " << decimals;
}

TEST(FixedDigits, LeavesWhatItCannotWriteToTheGeneralWay) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const double value : {inf, -inf, std::nan(""), 0x1p63, -1e19, 1e300})
    EXPECT_EQ(written(value, 3), "(none)") << value;
  EXPECT_EQ(written(1.5, 20), "(none)");
  EXPECT_EQ(written(1.5, -1), "(none)");
}

// Random values of every magnitude the writer takes, each at a random number of decimals.
TEST(FixedDigits, MatchesPrintfOnAWideSweep) {
  std::mt19937_64 random(20261216);
  for (int i = 0; i < 200000; ++i) {
    const int exponent = static_cast<int>(random() % 140) - 75;  // 2^-75 up to 2^64
    const double value = std::ldexp(static_cast<double>(random() >> 11), exponent - 53) * (i % 2 ? -1 : 1);
    const int decimals = static_cast<int>(random() % 20);
    const std::string expected = std::fabs(value) < 0x1p63 ? printed(value, decimals) : "(none)";
    ASSERT_EQ(written(value, decimals), expected) << std::bit_cast<uint64_t>(value) << " " << decimals;
  }
}

// Short decimals (the texts numbers are most often written as) land on exact ties often.
TEST(FixedDigits, MatchesPrintfOnShortDecimals) {
  for (int n = -20000; n <= 20000; ++n)
    for (const double scale : {0.001, 0.005, 0.25, 0.0125})
      for (const int decimals : {0, 1, 2, 3})
        ASSERT_EQ(written(n * scale, decimals), printed(n * scale, decimals)) << n * scale << " " << decimals;
}
}  // namespace
