// Series and small numeric commands: any all min max mean median mode fmod fib
// bool true false sbool bit.
#include "expr/expr_fixture.h"

namespace {
using SeriesCommands = ExprCommandTest;

TEST_F(SeriesCommands, TruthOfSeries) {
  ExpectCases({
      {{"any", "0", "0", "3"}, "1"},
      {{"any", "0", "true"}, "0"},
      {{"all", "1", "2", "-1"}, "1"},
      {{"all", "1", "0", "2"}, "0"},
      {{"all", "1", "0.5"}, "0"},
      {{"any"}, kUnchanged, RC_STOP},
      {{"all"}, kUnchanged, RC_STOP},
  });
}

// min and max read integers, so 2.9 reads as 2 and max of 2.9 and 2 gives 2. mean and median print
// fifteen-decimal floats, and a word that is not a number counts as 0: (0.1 + 0 + 0.2) / 3 gives
// 0.1. median sorts first and takes the lower middle for an even count: 1 2 3 4 gives 2, and 9 -1
// gives -1.
TEST_F(SeriesCommands, MinMaxMeanMedian) {
  ExpectCases({
      {{"min", "0", "5"}, "0"},
      {{"max", "-3", "-7"}, "-3"},
      {{"max", "2.9", "2"}, "2"},
      {{"min", "7"}, "7"},
      {{"min", "-9223372036854775808", "9223372036854775807"}, "-9223372036854775808"},
      {{"mean", "1", "2"}, "1.500000000000000"},
      {{"mean", "0.1", "x", "0.2"}, "0.100000000000000"},
      {{"median", "1.2", "1.7", "1.5"}, "1.500000000000000"},
      {{"median", "1", "2", "3", "4"}, "2.000000000000000"},
      {{"median", "9", "-1"}, "-1.000000000000000"},
      {{"median", "5"}, "5.000000000000000"},
      {{"min"}, kUnchanged, RC_STOP},
      {{"mean"}, kUnchanged, RC_STOP},
      {{"median"}, kUnchanged, RC_STOP},
  });
}

// mode gives the word with the highest count, and a tie goes to the word seen first. Case matters,
// and the result is cut to 42 characters. When every word occurs once, mode fails, leaves the
// result unchanged and sets ::errorMsg.
TEST_F(SeriesCommands, ModeIsTheEarliestMostFrequent) {
  ExpectCases({
      {{"mode", "a", "b", "a", "c"}, "a"},
      {{"mode", "b", "a", "a", "b"}, "b"},
      {{"mode", "x", "y", "y", "x", "y"}, "y"},
      {{"mode", "A", "a", "A"}, "A"},
      {{"mode", std::string(50, 'z'), std::string(50, 'z')}, std::string(42, 'z')},
  });
  CallOutcome got = Call({"mode", "a", "b", "c"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(got.result, kUnchanged);
  EXPECT_EQ(ErrorMsg(), "mode: Series has no mode\r\n");
}

// fmod prints six decimals. fib(93) is larger than INT64_MAX but still prints as an unsigned
// value, while 94 and above fail.
TEST_F(SeriesCommands, FmodAndFib) {
  ExpectCases({
      {{"fmod", "7", "3"}, "1.000000"},
      {{"fmod", "7.5", "2"}, "1.500000"},
      {{"fmod", "-7", "3"}, "0.000000"},
      {{"fmod", "7"}, kUnchanged, RC_STOP},
      {{"fib", "10"}, "55"},
      {{"fib", "0"}, "0"},
      {{"fib", "1"}, "1"},
      {{"fib", "2"}, "1"},
      {{"fib", "-5"}, "0"},
      {{"fib", "92"}, "7540113804746346429"},
      {{"fib", "93"}, "12200160415121876738"},
      {{"fib"}, kUnchanged, RC_STOP},
  });
  // A negative, zero or non-numeric divisor is each reported as division by zero.
  for (const char* zero : {"-3", "0", "x"}) {
    CallOutcome got = Call({"fmod", "7", zero});
    EXPECT_EQ(got.code, RC_ERROR) << zero;
    EXPECT_EQ(ErrorMsg(), "fmod: Division by zero\r\n");
  }
  CallOutcome got = Call({"fib", "94"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(ErrorMsg(), "fib: 94 Overflow\r\n");
  EXPECT_EQ(Call({"fib", "99999999999"}).code, RC_ERROR);
}

// bool prints true or false for a number, but gives 1 or 0 for the words true and false in any
// case. Other words and no word at all give false. true and false with no word give 1 and 0, and
// with a word they test it like bool, with false inverted. sbool gives -1 for a true word.
TEST_F(SeriesCommands, TruthWords) {
  ExpectCases({
      {{"bool", "5"}, "true"},
      {{"bool", "0"}, "false"},
      {{"bool", "TRUE"}, "1"},
      {{"bool", "False"}, "0"},
      {{"bool", "yes"}, "false"},
      {{"bool"}, "false"},
      {{"true"}, "1"},
      {{"false"}, "0"},
      {{"true", "0"}, "false"},
      {{"false", "7"}, "true"},
      {{"sbool", "2"}, "-1"},
      {{"sbool", "0"}, "0"},
      {{"sbool"}, kUnchanged, RC_STOP},
  });
}

// The last negative word sets the width, and without one the width is 64; bit invert reverses the
// order of the bits within that width. In 8 bits, 1 becomes 128, 0x0F becomes 240 and 0b110
// becomes 96, while 256 has no bits in the low 8 and gives 0. -1 is all ones and prints as an
// unsigned value.
TEST_F(SeriesCommands, BitInvertReversesTheLowBits) {
  ExpectCases({
      {{"bit", "invert", "1", "-8"}, "128"},
      {{"bit", "invert", "1", "-16"}, "32768"},
      {{"bit", "invert", "1", "-32"}, "2147483648"},
      {{"bit", "invert", "1"}, "9223372036854775808"},
      {{"bit", "invert", "0x0F", "-32", "-8"}, "240"},  // the last width wins
      {{"bit", "invert", "0b110", "-8"}, "96"},
      {{"bit", "invert", "256", "-8"}, "0"},
      {{"bit", "invert", "-1", "-7"}, "18446744073709551615"},  // not a width word: 64
      {{"bit", "invert"}, kUnchanged, RC_STOP},
  });
  // An unknown subcommand fails with no console output, and a number with an unknown prefix
  // reports its text in ::errorMsg.
  CallOutcome got = Call({"bit", "flip", "1"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(got.output, "");
  got = Call({"bit", "invert", "&z"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(ErrorMsg(), "bit: Unknown type &z\r\n");
}
}  // namespace
