// Conversion and rounding commands: C types, atof/ftoa, ceil, round, trunc, fpart,
// fraction, integral, precision.
#include "expr/expr_fixture.h"

namespace {
using ConvertCommands = ExprCommandTest;

TEST_F(ConvertCommands, CTypesNarrowAndWiden) {
  // Narrowing wraps into the type's range: 255 as char is -1, 32768 as short is -32768, 65537 as
  // ushort is 1, and 4294967295 as long is -1, so long is 32 bits here. "010" reads as decimal 10.
  // "1e5" reads only its leading 1 as a double.
  ExpectCases({
      {{"char", "255"}, "-1"},
      {{"char", "0x7f"}, "127"},
      {{"uchar", "-1"}, "255"},
      {{"short", "32768"}, "-32768"},
      {{"ushort", "65537"}, "1"},
      {{"long", "4294967295"}, "-1"},
      {{"ulong", "-1"}, "4294967295"},
      {{"int", "0b101"}, "5"},
      {{"wide", "&hFF"}, "255"},
      {{"signed", "0o17"}, "15"},
      {{"unsigned", "-1"}, "18446744073709551615"},
      {{"uint", "0xFFFFFFFFFFFFFFFF"}, "18446744073709551615"},
      {{"int", "010"}, "10"},
      {{"int", "abc"}, "0"},
      {{"double", "1e5"}, "1.000000000000000"},
      {{"double", "2.5e1"}, "25.000000000000000"},
      {{"float", "0x10"}, "16.000000000000000"},
      {{"float", "-7"}, "-7.000000000000000"},
  });
  // A handler reached under another spelling (an alias) still knows its type.
  EXPECT_EQ(CallAs("double", {"DOUBLE", "1.5"}).result, "1.500000000000000");
}

TEST_F(ConvertCommands, CTypesRefuseUnknownAmpersandTexts) {
  // Refusal of an unknown ampersand form leaves the result untouched, and a missing argument gives
  // RC_STOP.
  Call({"int", "5"});
  CallOutcome got = Call({"ushort", "&o17"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(got.result, kUnchanged);
  EXPECT_EQ(ErrorMsg(), "ushort: Unknown type &o17\r\n");
  EXPECT_EQ(Call({"char"}).code, RC_STOP);
}

TEST_F(ConvertCommands, FloatConversionsAndRounding) {
  // `atof` reads the leading number and gives 0 for none. `ftoa` writes fifteen decimals and a
  // three-digit exponent. `round` sends halves away from zero (2.5→3, -2.5→-3) and keeps the sign
  // on a zero result ("-0"). With places it rounds there (3.14159, 2 → 3.14), and negative places
  // act as 0 (1234.5 → 1235).
  ExpectCases({
      {{"atof", "3.5abc"}, "3.500000000000000"},
      {{"atof", "x"}, "0.000000000000000"},
      {{"ftoa", "1500"}, "1.500000000000000e+003"},
      {{"ftoa", "-0.00025"}, "-2.500000000000000e-004"},
      {{"ftoa", "1e200"}, "1.000000000000000e+200"},
      {{"ceil", "-1.5"}, "-1"},
      {{"ceil", "2.0000001"}, "3"},
      {{"ceil", "7"}, "7"},
      {{"round", "2.5"}, "3"},
      {{"round", "-2.5"}, "-3"},
      {{"round", "0.5"}, "1"},
      {{"round", "-0.4"}, "-0"},
      {{"round", "3.14159", "2"}, "3.14"},
      {{"round", "3.14159", "4"}, "3.1416"},
      {{"round", "1234.5", "-2"}, "1235"},
      {{"fraction", "-3.25"}, "-0.250000000000000"},
      {{"fraction", "2"}, "0.000000000000000"},
      {{"integral", "-0.5"}, "-0"},
      {{"integral", "41.99"}, "41"},
      {{"fraction", "1", "2"}, kUnchanged, RC_STOP},
      {{"integral"}, kUnchanged, RC_STOP},
      {{"round"}, kUnchanged, RC_STOP},
  });
}

// Places up to what the text can show work at any magnitude; more are refused, not written
// past the number's field.
TEST_F(ConvertCommands, RoundPlacesStayWithinTheField) {
  ExpectCases({
      {{"round", "1.5", "40"}, "1.5000000000000000000000000000000000000000"},
      {{"round", "0", "40"}, "0.0000000000000000000000000000000000000000"},
      {{"round", "1e300", "2"}, "100000000000000005250476025520442024870446"},
      {{"round", "-1.25", "1"}, "-1.3"},
  });
  // Any count above 40 is refused with the limit named, including counts beyond the int range, and
  // the result is left untouched.
  for (const char* places : {"41", "400", "2147483647", "99999999999999999999"}) {
    CallOutcome got = Call({"round", "1.5", places});
    EXPECT_EQ(got.code, RC_ERROR) << places;
    EXPECT_EQ(got.result, kUnchanged) << places;
    EXPECT_NE(ErrorMsg().find("places is beyond the limit of 40"), std::string::npos) << places;
  }
}

TEST_F(ConvertCommands, TruncCutsTheTextWithoutRounding) {
  // `trunc` cuts the text n characters after the point without rounding. Zero or negative n keeps
  // only the point ("3."), text without a point is returned as it is, and a leading space
  // survives.
  ExpectCases({
      {{"trunc", "3.14159", "2"}, "3.14"},
      {{"trunc", "3.9", "0"}, "3."},
      {{"trunc", "3.9", "-4"}, "3."},
      {{"trunc", "-2.5", "9"}, "-2.5"},
      {{"trunc", "42", "1"}, "42"},
      {{"trunc", " .125", "1"}, " .1"},
      {{"trunc", "3.1"}, kUnchanged, RC_STOP},
  });
  // Text with trailing letters is not a real number and is refused, naming the text.
  CallOutcome got = Call({"trunc", "3.1x", "1"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(got.result, kUnchanged);
  EXPECT_EQ(ErrorMsg(), "trunc: Expected real number. Got 3.1x\r\n");
}

TEST_F(ConvertCommands, FpartGivesTheFractionDigits) {
  // The default width of `fpart` is 10 digits padded with zeros: 3.14159 gives "1415900000". The
  // sign is dropped, and 0.99999999999 rounded to 4 places carries to "1.0000".
  ExpectCases({
      {{"fpart", "3.14159"}, "1415900000"},
      {{"fpart", "-3.25", "2"}, "25"},
      {{"fpart", "7"}, "0000000000"},
      {{"fpart", "0.99999999999", "4"}, "1.0000"},
      {{"fpart", "0.5", "0"}, "5"},
      {{"fpart", "0.123456789012", "12"}, "1234567890"},
      {{"fpart", "0.05", "3"}, "050"},  // only the zeros before the point are stripped
  });
}

TEST_F(ConvertCommands, PrecisionCountsDecimalsToTheLastNonZeroDigit) {
  // The count runs from the first point to the last non-zero digit, and stops at a non-digit:
  // "1.2.30" counts only the "2", and trailing blanks are ignored.
  ExpectCases({
      {{"precision", "3.14000"}, "2"},
      {{"precision", "10"}, "0"},
      {{"precision", "2.0"}, "0"},
      {{"precision", ".25"}, "2"},
      {{"precision", "1.5 \t"}, "1"},
      {{"precision", "1.2.30"}, "1"},
      {{"precision", ""}, "0"},
  });
}
}  // namespace
