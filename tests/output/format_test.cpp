// The formatting engine behind `format` and `printf`, as a table of
// (format, values, expected text) cases.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "output/format.h"
#include "interp/list_cache.h"
#include "interp/options.h"

namespace {
struct FormatCase {
  const char* format;
  std::vector<Value> values;
  std::string expected;
};

void expect_cases(const std::vector<FormatCase>& cases) {
  for (const FormatCase& c : cases) {
    std::string shown = c.format;
    for (const Value& v : c.values) shown += " [" + v + "]";
    EXPECT_EQ(quarn_format(c.format, c.values), c.expected) << shown;
  }
}

class FormatTest : public ::testing::Test {
 protected:
  void SetUp() override { quarn_options = QuarnOptions{}; }
  void TearDown() override { quarn_options = QuarnOptions{}; }
};

TEST_F(FormatTest, IntegerConversions) {
  expect_cases({
      {"%d", {"42"}, "42"},
      {"%+d", {"5"}, "5"},  // "+" is dropped
      {"%i|%5d|%-5d|%05d", {"1", "42", "42", "42"}, "1|   42|42   |00042"},
      {"%x %X %o", {"255", "255", "8"}, "ff FF 10"},
      {"%u", {"-1"}, "4294967295"},
      {"%d %d", {"9999999999", "-9999999999"}, "2147483647 -2147483648"},  // 32-bit, as atoi: saturates
      {"%lld %I64d %ld", {"9999999999", "-9999999999", "7"}, "9999999999 -9999999999 7"},
      {"%llu %I64x", {"-1", "-1"}, "18446744073709551615 ffffffffffffffff"},
      {"%d %d %d", {"0x10", "12abc", " -3"}, "0 12 -3"},  // decimal reading only
      {"%.3d", {"7"}, "007"},
      {"%c%c%3c", {"72", "105", "33"}, "Hi  !"},
      {"%*d|%-*d|%*d|", {"4", "7", "3", "8", "-3", "9"}, "   7|8  |9  |"},
  });
}

TEST_F(FormatTest, FloatConversions) {
  expect_cases({
      {"%5.2f", {"3.14159"}, " 3.14"},
      {"%f %.1f %.f", {"2.5", "abc", "2.5"}, "2.500000 0.0 2"},
      {"%.*f", {"2", "3.14159"}, "3.14"},
      {"%e", {"1500"}, "1.500000e+003"},  // three-digit exponents
      {"%12.2e|%-12.2e|%012.2e", {"-1500", "1500", "1500"}, "  -1.50e+003|1.50e+003   |0001.50e+003"},
      {"%g %g", {"0.0001", "1e20"}, "0.0001 1e+020"},
      {"%f", {"1e2x"}, "100.000000"},
  });
}

TEST_F(FormatTest, TextAndBinaryConversions) {
  expect_cases({
      {"%s|%5s|%-5s|%.2s|%5.1s|", {"ab", "ab", "ab", "abcdef", "xyz"}, "ab|   ab|ab   |ab|    x|"},
      {"%b %b", {"10", "1"}, "1010 1"},
      {"[%b]", {"0"}, "[]"},  // zero writes nothing
      {"%b", {"-1"}, std::string(64, '1')},
      {"%08b", {"5"}, "101"},  // flags and width ignored
      {"%q %5q %y", {"hello", "world", ""}, "h w "},  // other characters: the first byte of the value
  });
}

TEST_F(FormatTest, PercentSignsAndMissingValues) {
  expect_cases({
      {"100%%", {}, "100%"},
      {"%%d", {"5"}, "%d"},
      {"a%5%b", {"x"}, "ab"},  // a percent as conversion writes nothing, takes no value
      {"%d%d", {"1"}, "1"},    // no value left: the specifier is dropped
      {"%s and %s!", {"x"}, "x and !"},
      {"50% done", {}, "50"},  // a blank after "%" ends the output
      {"a%\tb", {"1"}, "a"},
      {"abc%", {"1"}, "abc"},
      {"abc%-05", {"1"}, "abc"},
      {"", {}, ""},
  });
}

TEST_F(FormatTest, FormatWithoutValuesIsItsOwnFirstValue) {
  expect_cases({
      {"word", {}, "word"},
      {"%s!", {}, "%s!!"},
      {"%d", {}, "0"},
      {"%s %s", {}, "%s %s "},
  });
}

TEST_F(FormatTest, EscapeOptionRewritesFormatAndTextValues) {
  expect_cases({
      {"a\\tb\\n", {}, "a\tb\n"},
      {"\\r\\q\\\\|%s", {"x\\ty"}, "\rq\\|x\ty"},
      {"end\\", {}, "end\\"},  // a backslash at the end stays
      {"%d", {"\\t5"}, "0"},   // only text values are rewritten
  });
  quarn_options.escapes = false;
  expect_cases({
      {"a\\tb", {}, "a\\tb"},
      {"%s", {"x\\ty"}, "x\\ty"},
  });
}

// A format value keeps its reading: later calls with other values, a changed escape option,
// or a value whose kept form is of another kind, all format as a fresh reading would.
TEST_F(FormatTest, KeptReadingServesEveryCall) {
  const Value format("%*d|%-*.*f|\\t%s|%%");
  const struct {
    std::vector<Value> values;
    bool escapes;
    std::string expected;
  } calls[] = {
      {{"4", "7", "8", "2", "1.5", "x"}, true, "   7|1.50    |\tx|%"},
      {{"-3", "7", "5", "1", "2"}, true, "7  |2.0  |\t|%"},
      {{"2"}, true, "||\t|%"},
      {{}, true, "||\t|%"},  // the text is its own first value: a width of 0
      {{"4", "7", "8", "2", "1.5", "x"}, false, "   7|1.50    |\\tx|%"},
      {{"4", "7", "8", "2", "1.5", "x"}, true, "   7|1.50    |\tx|%"},
  };
  for (const auto& call : calls) {
    quarn_options.escapes = call.escapes;
    EXPECT_EQ(quarn_format(format, call.values), call.expected) << call.values.size() << " " << call.escapes;
  }
  std::string long_format(300, 'x');  // long enough that list commands keep their reading
  long_format += " %d";
  const Value listed(long_format);
  ASSERT_NE(kept_list(listed, ListReader::Main), nullptr);
  EXPECT_EQ(quarn_format(listed, std::vector<Value>{Value("5")}), std::string(300, 'x') + " 5");
  EXPECT_NE(kept_list(listed, ListReader::Main), nullptr);
}

// The direct writers of %d and %.Nf give exactly what the C library's printf gives.
TEST_F(FormatTest, DirectNumbersMatchPrintf) {
  const auto format_of = [](const char* format, const std::vector<Value>& values) {
    return quarn_format(format, values);
  };
  const char* const floats[] = {"0", "-0.0", "0.0005", "0.0015", "2.675", "-1.005", "123456.789", "1e19",
                                "99999999999999999999", "-7.25", "0.1", "5e-324", "-2147483648.5"};
  for (const char* format : {"%.0f", "%.1f", "%.3f", "%f", "%.15f", "%.20f", "%8.2f", "%-9.3f|", "%09.2f"}) {
    for (const char* value : floats) {
      char expected[512];
      std::snprintf(expected, sizeof expected, format, std::atof(value));
      EXPECT_EQ(format_of(format, {Value(value)}), expected) << format << " " << value;
    }
  }
  const long long integers[] = {0, 7, -7, 42, 123456, -2147483648LL, 2147483647};
  for (const long long value : integers) {
    for (const char* format : {"%d", "%5d", "%-5d|", "%05d", "%i"}) {
      char expected[64];
      std::snprintf(expected, sizeof expected, format, static_cast<int>(value));
      EXPECT_EQ(format_of(format, {Value(std::to_string(value))}), expected) << format << " " << value;
    }
    EXPECT_EQ(format_of("%lld", {Value(std::to_string(value * 4096))}), std::to_string(value * 4096));
  }
  Value big, negative;  // integers kept as numbers read as their text would
  big.set_integer(9999999999);
  negative.set_integer(-9999999999);
  EXPECT_EQ(format_of("%d %d %lld %5.1f", {big, negative, big, negative}),
            "2147483647 -2147483648 9999999999 -9999999999.0");
}
}  // namespace
