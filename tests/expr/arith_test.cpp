// Binary arithmetic, numeric and text comparison, and the unary commands.
#include "expr/expr_fixture.h"

namespace {
using ArithCommands = ExprCommandTest;

// Integer mode wraps on 64 bits: the largest value plus 1 gives the smallest, and 2^32 * 2^32 =
// 2^64 wraps to 0. Text that is not a number reads as 0 ("abc" + 1 = 1), and "1e3" reads only its
// leading 1 (1 + 1 = 2). Division truncates toward zero (-7 / 2 = -3), and % keeps the sign of the
// left operand. Extra words are ignored, and a single operand gives RC_STOP with the result
// untouched.
TEST_F(ArithCommands, IntegerModeWrapsOn64Bits) {
  ExpectCases({
      {{"+", "1", "2"}, "3"},
      {{"+", "0x10", "&b11"}, "19"},
      {{"+", "1e3", "1"}, "2"},
      {{"+", "abc", "1"}, "1"},
      {{"+", "&o7", "1"}, "1"},
      {{"+", "9223372036854775807", "1"}, "-9223372036854775808"},
      {{"-", "-9223372036854775808", "1"}, "9223372036854775807"},
      {{"*", "4294967296", "4294967296"}, "0"},
      {{"*", "-3", "7", "ignored"}, "-21"},
      {{"/", "7", "2"}, "3"},
      {{"/", "-7", "2"}, "-3"},
      {{"%", "-7", "2"}, "-1"},
      {{"%", "7", "-2"}, "1"},
      {{"&", "12", "10"}, "8"},
      {{"|", "12", "10"}, "14"},
      {{"^", "12", "10"}, "6"},
      {{"&&", "1", "0"}, "0"},
      {{"&&", "2", "-1"}, "1"},
      {{"||", "0", "-3"}, "1"},
      {{"||", "0", "0"}, "0"},
      {{"+", "1"}, kUnchanged, RC_STOP},
  });
}

// Only the low 32 bits of the exponent are used: 4294967298 = 2^32 + 2, so 3 ** it is 3^2 = 9.
// Shifting by 64 or more gives 0. With a width as the third word, the shift is done on the full
// value and the result is then masked. For example, -16 >> 2 = -4, which is 0xFC = 252 in 8 bits,
// and 255 << 4 = 4080, which is 240 in 8 bits.
TEST_F(ArithCommands, PowerAndShifts) {
  ExpectCases({
      {{"**", "2", "10"}, "1024"},
      {{"**", "2", "0"}, "1"},
      {{"**", "2", "-1"}, "2"},
      {{"**", "2", "1"}, "2"},
      {{"**", "2", "64"}, "0"},
      {{"**", "3", "4294967298"}, "9"},  // low 32 bits of the exponent: 2
      {{"**", "-2", "3"}, "-8"},
      {{"**", "3", "2147483647"}, "-2659239065858430293"},  // wraps; needs no two billion steps
      {{"<<", "1", "3"}, "8"},
      {{"<<", "1", "63"}, "-9223372036854775808"},
      {{"<<", "1", "70"}, "0"},
      {{">>", "-1", "60"}, "15"},
      {{">>", "-1", "64"}, "0"},
      {{">>", "-16", "2", "32"}, "4294967292"},
      {{">>", "-16", "2", "8"}, "252"},
      {{">>", "-16", "70", "16"}, "65535"},
      {{"<<", "255", "4", "8"}, "240"},
      {{"<<", "255", "8", "8"}, "0"},
      {{"<<", "65535", "4", "16"}, "65520"},
      {{"<<", "-1", "4", "32"}, "4294967280"},
      {{"<<", "1", "32", "32"}, "0"},
      {{"<<", "1", "4", "12"}, "16"},  // another width: as without one
  });
}

// A point in either operand's text selects float mode, and hex text is still read there: 0x10 +
// 0.5 = 16.5. % keeps the left sign (-7.5 % 2 = -1.5). Bitwise operators cut each operand toward
// zero first: 6.9 & 3 is 6 & 3 = 2, and -6.9 | 1 is -6 | 1 = -5. Shifting left by 4 multiplies by
// 16.
TEST_F(ArithCommands, FloatModeByTextForm) {
  ExpectCases({
      {{"+", "1.5", "2"}, "3.500000000000000"},
      {{"+", "2", "1.5"}, "3.500000000000000"},
      {{"+", "0x10", "0.5"}, "16.500000000000000"},
      {{"-", "1.0", "3"}, "-2.000000000000000"},
      {{"*", "1.5", "1.5"}, "2.250000000000000"},
      {{"/", "7.0", "2"}, "3.500000000000000"},
      {{"%", "7.5", "2"}, "1.500000000000000"},
      {{"%", "-7.5", "2"}, "-1.500000000000000"},
      {{"%", "1e10.", "3.0"}, "1.000000000000000"},  // "1e10." reads 1.0
      {{"**", "2.0", "-1"}, "0.500000000000000"},
      {{"**", "2.0", "0.5"}, "1.414213562373095"},
      {{"&", "6.9", "3"}, "2.000000000000000"},
      {{"|", "-6.9", "1"}, "-5.000000000000000"},
      {{"<<", "1.0", "4"}, "16.000000000000000"},
      {{">>", "-16.0", "2"}, "-4.000000000000000"},
      {{">>", "-16.0", "99"}, "-1.000000000000000"},
      {{"<<", "1.0", "-1"}, "0.000000000000000"},
      {{"&&", "0.5", "1"}, "1.000000000000000"},
      {{"||", "0.0", "0"}, "0.000000000000000"},
      {{"+", "1.2.3", "1"}, "2"},  // two points: not a float text
  });
}

// The product is built from parts so digits beyond a double's precision survive. For the first
// case, 3e9 * 3e9 = 9e18, the cross terms are 3e9 * 0.25 + 0.5 * 3e9 = 2250000000, and the
// fractions give 0.5 * 0.25 = 0.125. Together these make 9000000002250000000.125.
TEST_F(ArithCommands, LargeFloatProductIsSummedInParts) {
  ExpectCases({
      {{"*", "3000000000.5", "3000000000.25"}, "9000000002250000000.125000000000000"},
      {{"*", "2147483647.0", "2147483647.0"}, "4611686014132420608.000000000000000"},  // i_a * i_b as a double
      {{"*", "4000000000.0", "4000000000.0"}, "0.0"},  // the integer part overflows
      {{"*", "2147483646.0", "4000000000.0"}, "8589934584000000000.000000000000000"},  // below the split
  });
}

TEST_F(ArithCommands, DivisionByZeroAndTraps) {
  // Division by zero is reported without a trap: RC_ERROR, result "0", and the message kept in
  // ErrorMsg. The console copy has a space before the line end.
  CallOutcome got = Call({"/", "1", "0"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(got.result, "0");
  EXPECT_EQ(ErrorMsg(), "Integer division by zero (1 / 0)\r\n");
  EXPECT_EQ(got.output, "Integer division by zero (1 / 0) \r\n");

  // The float message quotes the operand texts as written, so the divisor appears as "0x0" and not
  // as 0.
  got = Call({"/", "1.5", "0x0"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(got.result, "0");
  EXPECT_EQ(ErrorMsg(), "Float division by zero (1.5 / 0x0)\r\n");

  // Each entry pairs the words of a failing call with the text its exception report must end in.
  const struct {
    std::vector<std::string> words;
    const char* text;
  } crashes[] = {
      {{"%", "5", "0"}, "Division by zero"},
      {{"%", "5.0", "0"}, "Division by zero"},
      {{"**", "2", "63"}, "** Math overflow"},
      {{"<<", "1", "-1"}, "Negative shift argument"},
      {{">>", "1", "-1", "8"}, "Negative shift argument"},
      {{"/", "-9223372036854775808", "-1"}, "Integer math error"},
      {{"%", "-9223372036854775808", "-1"}, "Integer math error"},
  };
  // Unlike plain division by zero, these failures go through the exception report, which leaves
  // the result unset. The report begins with a blank line and "Exception in '<command>' at line ",
  // and the line number varies, so only the start and the end are compared.
  for (const auto& c : crashes) {
    got = Call(c.words);
    EXPECT_EQ(got.code, RC_ERROR) << c.text;
    EXPECT_EQ(got.result, kUnchanged) << c.text;  // the crash report stores nothing
    std::string prefix = "\r\nException in '" + c.words[0] + "' at line ";
    EXPECT_EQ(got.output.substr(0, prefix.size()), prefix);
    EXPECT_TRUE(got.output.ends_with(std::string(" (") + c.text + ")\r\n")) << got.output;
  }
}

TEST_F(ArithCommands, ErrorDisplayOffKeepsTheConsoleQuiet) {
  // With error display off, both the trapped % and the plain division print nothing, but the
  // division message is still recorded for ErrorMsg.
  quarn_options.error_display = false;
  CallOutcome got = Call({"%", "1", "0"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(got.output, "");
  got = Call({"/", "1", "0"});
  EXPECT_EQ(got.output, "");
  EXPECT_EQ(ErrorMsg(), "Integer division by zero (1 / 0)\r\n");
}

TEST_F(ArithCommands, NumericComparisonPicksTextFloatOrInteger) {
  // Two numeric texts compare as numbers (1 == 1.0, 0x10 == 16); otherwise the texts are compared,
  // so "2" < "10x" fails because '2' sorts after '1'. A leading space is accepted in a number and
  // a trailing one is not. `-unsigned` must match exactly; with it, -1 reads as 2^64 - 1 and is
  // greater than 1.
  ExpectCases({
      {{"==", "1", "1.0"}, "1"},
      {{"==", "0x10", "16"}, "1"},
      {{"==", "1", "abc"}, "0"},
      {{"==", "abc", "ABC"}, "0"},
      {{"==", "{}", "{}"}, "1"},
      {{"==", "{}", ""}, "1"},
      {{"<", "10", "9.5"}, "0"},
      {{"<", "abc", "abd"}, "1"},
      {{"<", "2", "10"}, "1"},
      {{"<", "2", "10x"}, "0"},  // "10x" is not a number: text order
      {{"<", "a", "\xe9"}, "1"},  // bytes compare unsigned
      {{"!=", "1.5", "1.50"}, "0"},
      {{">", "-1", "1"}, "0"},
      {{">", "-1", "1", "-unsigned"}, "1"},
      {{">", "-1", "1", "-UNSIGNED"}, "0"},  // exact case only
      {{">=", "5", "5"}, "1"},
      {{"<=", "5", "4"}, "0"},
      {{">", "1.2.3", "1.1"}, "0"},  // "1.2.3" is an integer text read as 1
      {{"==", "0xFF", "255"}, "0"},  // "0xFF" is not a number
      {{"==", " 5", "5"}, "1"},
      {{"==", "5 ", "5"}, "0"},
      {{"=="}, kUnchanged, RC_STOP},
  });
}

TEST_F(ArithCommands, TextComparisonFamily) {
  // The text family always compares bytes, so `lt 2 10` is 0. `-nocase` is matched in any letter
  // case, and an unknown option word such as -other is ignored rather than refused. The i forms
  // fold to lower case, so "[" (0x5B) sorts before "a" (0x61). The n forms compare only the first
  // n characters, so lengths 0 and " -5" (the space stops it being an option) make any texts
  // equal. "ab" against "abc" over 3 characters differs.
  ExpectCases({
      {{"eq", "abc", "abc"}, "1"},
      {{"ne", "abc", "abc"}, "0"},
      {{"lt", "2", "10"}, "0"},
      {{"gt", "b", "a"}, "1"},
      {{"le", "a", "a"}, "1"},
      {{"ge", "a", "b"}, "0"},
      {{"eq", "a", "A"}, "0"},
      {{"eq", "a", "A", "-nocase"}, "1"},
      {{"lt", "B", "a", "-NoCase"}, "0"},
      {{"lt", "B", "a"}, "1"},
      {{"eq", "a", "A", "-other"}, "0"},
      {{"eq", "{}", "\"\""}, "1"},
      {{"eq", "", "{}"}, "1"},
      {{"eq", "-x", "-x"}, "1"},
      {{"eqi", "ABC", "abc"}, "1"},
      {{"nei", "ABC", "abd"}, "1"},
      {{"lti", "a", "B"}, "1"},
      {{"gti", "a", "B"}, "0"},
      {{"lei", "[", "a"}, "1"},  // folded to lower case, as stricmp
      {{"gei", "x", "X"}, "1"},
      {{"eqn", "abcd", "abxx", "2"}, "1"},
      {{"eqn", "abcd", "abxx", "3"}, "0"},
      {{"nen", "abcd", "abxx", "3"}, "1"},
      {{"eqn", "abc", "abd", "0"}, "1"},
      {{"eqn", "abc", "abd", " -5"}, "1"},
      {{"eqn", "abc", "abd", "-5"}, kUnchanged, RC_STOP},  // "-5" is an option word: no length
      {{"eqn", "ab", "abc", "3"}, "0"},
      {{"eqn", "ABx", "aby", "2", "-nocase"}, "1"},
      {{"eqn", "ab", "ac", "x", "1"}, "1"},  // the last plain argument is the length
      {{"eqn", "abc", "abd", "{}"}, "1"},  // an emptied argument counts as length 0
      {{"ne", "a", "b", "-nocase"}, "1"},
  });
}

TEST_F(ArithCommands, TextComparisonRefusals) {
  // Each of these argument counts is wrong for its command: `eqi` takes no -nocase, `eqn` needs a
  // length, and `lti` takes none. Each gives RC_STOP, and the message starts with the total word
  // count.
  for (std::vector<std::string> words : std::vector<std::vector<std::string>>{
           {"eq", "a"}, {"eq", "a", "b", "c"}, {"eqi", "a", "A", "-nocase"}, {"eqn", "a", "b"},
           {"eqn", "a", "b", "-nocase"}, {"lti", "a", "b", "2"}}) {
    CallOutcome got = Call(words);
    EXPECT_EQ(got.code, RC_STOP) << words.size();
    EXPECT_TRUE(got.output.starts_with("Wrong number of args (" + std::to_string(words.size()) + ") for '" +
                                       words[0] + "'\r\n"))
        << got.output;
  }
}

TEST_F(ArithCommands, NotAndComplement) {
  // `!` cuts a float toward zero before testing it, so 0.5 counts as 0 and 1.5 as non-zero. `~
  // 0x0F` is -16, and `-unsigned` prints ~0 as 2^64 - 1. A stray word after the value gives
  // RC_STOP when no option precedes it.
  ExpectCases({
      {{"!", "0"}, "1"},
      {{"!", "5"}, "0"},
      {{"!", ""}, "1"},
      {{"~", ""}, "1"},
      {{"!", "0.5"}, "1"},
      {{"!", "1.5"}, "0"},
      {{"!", "0x0"}, "1"},
      {{"!", " 0"}, "1"},
      {{"~", "0"}, "-1"},
      {{"~", "0x0F"}, "-16"},
      {{"~", "0", "-unsigned"}, "18446744073709551615"},
      {{"~", "0", "-Unsigned", "x"}, "18446744073709551615"},
      {{"!", "0", "-unsigned"}, "1"},
      {{"~", "0", "x"}, kUnchanged, RC_STOP},
      {{"!"}, kUnchanged, RC_STOP},
  });
  // These texts are refused with a message naming the argument, and the result is left untouched.
  for (const char* bad : {"abc", "0b1", "0X1", "0x1g", "&h1", "1e3"}) {
    CallOutcome got = Call({"!", bad});
    EXPECT_EQ(got.code, RC_ERROR) << bad;
    EXPECT_EQ(got.result, kUnchanged) << bad;
    EXPECT_EQ(ErrorMsg(), std::string("!: Invalid argument '") + bad + "' (expected a number)\r\n");
  }
}
}  // namespace
