// Number readers, kind tests and formats.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "support/numbers.h"

namespace {
// One expected reading: the text and the int64 it should give.
struct IntCase {
  const char* text;
  int64_t value;
};

// Hex takes a 0x or &H prefix and binary a 0b or &B prefix, each in either case, and octal takes
// 0o; a lone leading zero stays decimal, so 010 is 10. A prefix with no digits, a bad binary
// digit, a trailing space after binary digits, or a sign or space before a prefix gives 0. Decimal
// reading stops at the first non-digit (12abc gives 12, 1e5 gives 1). Overflow wraps modulo 2^64:
// 9223372036854775808 gives INT64_MIN and 18446744073709551617 gives 1.
TEST(Numbers, ReadIntegerFollowsItsPrefixes) {
  const IntCase cases[] = {
      {"0x1F", 31}, {"0X1f", 31}, {"&H1F", 31}, {"&h1f", 31}, {"&h", 0}, {"0x", 0},
      {"0b101", 5}, {"0B11", 3}, {"&b11", 3}, {"&B", 0}, {"0b102", 0}, {"0b1 ", 0},
      {"0o17", 15}, {"0O17", 15}, {"0o19", 1}, {"0o", 0}, {"&o17", 0}, {"&x", 0}, {"&", 0},
      {"010", 10}, {"0", 0}, {"-0x10", 0}, {" 0x10", 0}, {"12abc", 12}, {"1e5", 1},
      {"  -42", -42}, {"+7", 7}, {"abc", 0}, {"", 0},
      {"0xFFFFFFFFFFFFFFFF", -1}, {"0x0FFFFFFFFFFFFFFFF", 0}, {"0x7FFFFFFFFFFFFFFF", INT64_MAX},
      {"9223372036854775807", INT64_MAX}, {"9223372036854775808", INT64_MIN},
      {"18446744073709551617", 1}, {"-9223372036854775809", INT64_MAX},
  };
  for (const IntCase& c : cases) EXPECT_EQ(read_integer(c.text), c.value) << c.text;
}

// Called on their own, the hex and octal readers skip leading whitespace and an optional prefix,
// while the binary reader skips no whitespace. Hex refuses more than sixteen digits, binary keeps
// the low 64 bits of a longer text, octal stops at the first non-octal digit (78 gives 7), and
// decimal allows no space between the sign and the digits.
TEST(Numbers, PrefixedReadersOnTheirOwn) {
  EXPECT_EQ(hex_to_int64(" 0x10"), 16);
  EXPECT_EQ(hex_to_int64("\t&hff zz"), 255);
  EXPECT_EQ(hex_to_int64("ff"), 255);
  EXPECT_EQ(hex_to_int64("0000000000000000F"), 0);  // seventeen digits, even though the value fits
  EXPECT_EQ(bin_to_int64("101"), 5);
  EXPECT_EQ(bin_to_int64(" 101"), 0);
  EXPECT_EQ(bin_to_int64(std::string(64, '1')), -1);
  EXPECT_EQ(bin_to_int64("10" + std::string(64, '0')), 0);  // low 64 bits of a longer text
  EXPECT_EQ(oct_to_int64(" 0o777"), 511);
  EXPECT_EQ(oct_to_int64("1777777777777777777777"), -1);
  EXPECT_EQ(oct_to_int64("78"), 7);
  EXPECT_EQ(dec_to_int64("\n\r\v\f 5"), 5);
  EXPECT_EQ(dec_to_int64("- 5"), 0);
}

// Unlike read_integer, dec_to_int32 clamps out-of-range values to INT32_MAX or INT32_MIN instead
// of wrapping.
TEST(Numbers, Int32ReaderSaturatesLikeAtoi) {
  const IntCase cases[] = {{"42", 42}, {" -7x", -7}, {"2147483647", 2147483647}, {"2147483648", 2147483647},
                           {"-2147483648", INT32_MIN}, {"-99999999999999999999", INT32_MIN}, {"x", 0}};
  for (const IntCase& c : cases) EXPECT_EQ(dec_to_int32(c.text), c.value) << c.text;
}

// has_unknown_prefix is true for an ampersand that is not followed by h or b, so &o counts as
// unknown here. has_radix_prefix needs 0x, 0b, 0o, &h or &b at the very first character, whether
// or not digits follow.
TEST(Numbers, UnknownAndRadixPrefixes) {
  for (const char* t : {"&", "&o1", "&x", "& h"}) EXPECT_TRUE(has_unknown_prefix(t)) << t;
  for (const char* t : {"&h1", "&B0", "0x1", "1", ""}) EXPECT_FALSE(has_unknown_prefix(t)) << t;
  for (const char* t : {"0x", "0B1", "0o7", "&H1", "&b"}) EXPECT_TRUE(has_radix_prefix(t)) << t;
  for (const char* t : {"0", "07", "&o1", "x0", " 0x1"}) EXPECT_FALSE(has_radix_prefix(t)) << t;
}

// The reader takes the longest leading decimal, with an optional exponent. For example, 1.5e-1x
// reads 0.15, and in 2e+ the exponent has no digits and is dropped, leaving 2. Hex and "inf" read
// as 0, overflow gives infinity, underflow gives zero, and "-0" keeps its sign.
TEST(Numbers, ReadFloatStopsAtTheFirstMisfit) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"1.5", 1.5},     {" -0.25", -0.25}, {".5", 0.5},    {"5.", 5.0},       {"1e3", 1000.0},
               {"1.5e-1x", 0.15}, {"2e", 2.0},      {"2e+", 2.0},   {"+3", 3.0},       {"abc", 0.0},
               {".", 0.0},       {"-", 0.0},        {"", 0.0},      {"0x10", 0.0},     {"1.2.3", 1.2},
               {"inf", 0.0},     {"12 34", 12.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(read_float(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isinf(read_float("1e999")));
  EXPECT_EQ(read_float("1e-999"), 0.0);
  EXPECT_TRUE(std::signbit(read_float("-0")));
}

// Plain decimals take a short way; every one must read as the C library reads it, bit for bit.
TEST(Numbers, ReadFloatOfDecimalsMatchesStrtod) {
  // Raw bytes are compared so that a difference in the sign of zero or in the last bit fails.
  // ASSERT_EQ leaves only the lambda, so the later texts still run.
  const auto expect_same = [](const std::string& text) {
    const double expected = std::strtod(text.c_str(), nullptr);
    const double got = read_float(text);
    ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text << " " << got << " " << expected;
  };
  // Fixed edge texts: 2^53 plus one, halfway cases, more digits than a uint64 holds, very long
  // fractions, and trailing zeros after the point.
  for (const char* text : {"0.1", "0.3", "-0.0", "9007199254740993", "9007199254740992.5", "1234567890123456789",
                           "12345678901234567890", "36893488147419103233", "0.0000000000000000001", "1.000000000000000", "125000.000000000000000",
                           "4503599627370497.5", "0.1000000000000000055511151231257827", "17976931348623157.0"})
    expect_same(text);
  // The fixed seed makes the random texts the same on every run.
  std::mt19937_64 random(1216);
  for (int i = 0; i < 100000; ++i) {
    std::string text = std::to_string(random() % 10000000000000000000u);
    // Cutting to 1 + random() % size keeps at least one digit. The point goes at any position,
    // including the start or the end, and up to three zeros follow: "1234" could become "123",
    // then "12.3", then "12.300".
    text.resize(1 + random() % text.size());
    text.insert(random() % (text.size() + 1), ".");
    text.append(random() % 4, '0');
    expect_same(text);
  }
}

// One optional sign and exactly one point, with at least one digit next to it. Exponents, spaces,
// a second point, commas and hex prefixes are all refused.
TEST(Numbers, FloatTextNeedsExactlyOnePoint) {
  for (const char* t : {"1.5", ".5", "5.", "-0.25", "+1.0", "007.100"}) EXPECT_TRUE(is_float_text(t)) << t;
  for (const char* t : {"", "1", "1e5", "1.2.3", " 1.5", "1.5 ", ".", "-.", "+-1.5", "1,5", "0x1.5"})
    EXPECT_FALSE(is_float_text(t)) << t;
}

// Leading spaces are accepted and trailing ones are not. An exponent, a doubled leading point or a
// lone sign gives NK_NONE, while texts such as 1.2.3 and 5x3 are expected as NK_INTEGER.
TEST(Numbers, NumberKind) {
  const struct {
    const char* text;
    NumberKind kind;
  } cases[] = {
      {"", NK_NONE},       {"  ", NK_NONE},     {"12", NK_INTEGER}, {"1.5", NK_FLOAT},    {"1.2.3", NK_INTEGER},
      {"1.2.x", NK_INTEGER}, {"12 ", NK_NONE},  {" 12", NK_INTEGER}, {"-.5", NK_FLOAT},   {".5", NK_FLOAT},
      {"5.", NK_FLOAT},    {"0xFF", NK_NONE},   {"0x1F", NK_INTEGER}, {"0b101", NK_INTEGER}, {"5x3", NK_INTEGER},
      {"1r2", NK_INTEGER}, {"0o7", NK_INTEGER}, {"0B1", NK_NONE},   {"abc", NK_NONE},     {"-", NK_NONE},
      {"1e5", NK_NONE},    {"..5", NK_NONE},    {"+7", NK_INTEGER},
  };
  for (const auto& c : cases) EXPECT_EQ(number_kind(c.text), c.kind) << "'" << c.text << "'";
}

// is_decimal_number accepts leading whitespace, one sign and one point with at least one digit.
// is_signed_digits allows only leading whitespace, a sign and digits. is_number_chars checks only
// that the characters are digits, signs or points with at most one point, so "" and "+-." pass.
TEST(Numbers, DecimalDigitAndCharTests) {
  for (const char* t : {"1.", ".5", "-3", " 12", "\t+.5", "0"}) EXPECT_TRUE(is_decimal_number(t)) << t;
  for (const char* t : {"12 ", "+", "1.2.3", "12a", "", "-", "1-2", "--1", "."}) EXPECT_FALSE(is_decimal_number(t)) << t;
  for (const char* t : {"12", " -3", "+0"}) EXPECT_TRUE(is_signed_digits(t)) << t;
  for (const char* t : {"", " ", "1.5", "-", "1 ", "1-"}) EXPECT_FALSE(is_signed_digits(t)) << t;
  for (const char* t : {"", "1-2", "+-.", "12.5"}) EXPECT_TRUE(is_number_chars(t)) << t;
  for (const char* t : {"1.2.3", " 1", "1e5", "x"}) EXPECT_FALSE(is_number_chars(t)) << t;
}

// Floats get fifteen decimals. With zero or negative places format_fixed prints no decimals, and
// 2.5 gives 2, as printf does. Every text is capped at 42 characters, so both 1e30 and 100
// decimals are cut to that size.
TEST(Numbers, FormatsAndTheirField) {
  EXPECT_EQ(format_int64(INT64_MIN).view(), "-9223372036854775808");
  EXPECT_EQ(format_uint64(UINT64_MAX).view(), "18446744073709551615");
  EXPECT_EQ(format_float(3.5).view(), "3.500000000000000");
  EXPECT_EQ(format_float(-0.0).view(), "-0.000000000000000");
  EXPECT_EQ(format_fixed(2.5, 0).view(), "2");
  EXPECT_EQ(format_fixed(2.25, -3).view(), "2");
  EXPECT_EQ(format_float(1e30).view(), std::string("1000000000000000019884624838656.00000000000").substr(0, 42));
  EXPECT_EQ(format_float(1e30).size, 42u);
  EXPECT_EQ(format_fixed(1.0, 100).size, 42u);
}

// Each value is checked at 0, 6 and 15 places, covering subnormals, negative zero, large values
// and halfway ties.
TEST(Numbers, FixedFormatMatchesPrintf) {
  for (double x : {0.1, 1.0 / 3, 2.5e-16, 123456789.123456789, -0.0, 5e-324, 1e21, -9.9999999999999995e-8, 0.5, 1.5, 2.5}) {
    for (int decimals : {0, 6, 15}) {
      char expected[400];
      std::snprintf(expected, sizeof expected, "%.*f", decimals, x);
      EXPECT_EQ(format_fixed(x, decimals).view(), expected) << x << " " << decimals;
    }
  }
}

TEST(Numbers, RoundHalfAwayAndTruncation) {
  const struct {
    double x;
    int places;
    double value;
  } cases[] = {{2.5, 0, 3},       {-2.5, 0, -3},     {0.5, 0, 1},    {-0.4, 0, -0.0}, {2.4, 0, 2},
               {3.14159, 2, 3.14}, {-3.145, 2, -3.15}, {2.5, -1, 3},   {0, 3, 0},       {1.005, 2, 1.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(round_half_away(c.x, c.places), c.value) << c.x << " " << c.places;
  EXPECT_TRUE(std::signbit(round_half_away(-0.4, 0)));
  EXPECT_EQ(truncate_to_int64(-2.9), -2);
  EXPECT_EQ(truncate_to_int64(1e19), INT64_MIN);
  EXPECT_EQ(truncate_to_int64(NAN), INT64_MIN);
  EXPECT_EQ(truncate_to_int32(-2147483648.5), INT32_MIN);
  EXPECT_EQ(truncate_to_int32(3e9), INT32_MIN);
  EXPECT_EQ(truncate_to_int32(2147483647.9), INT32_MAX);
}
}  // namespace
