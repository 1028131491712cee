// Increments and compound assignment on variables and literals.
#include "expr/expr_fixture.h"

namespace {
using AssignCommands = ExprCommandTest;

TEST_F(AssignCommands, IncrementFamilyOnAVariable) {
  // All the calls below act on x in turn. The step read from "-unsigned" is 0, so `decr` leaves
  // 16; 16 - 20 gives -4; -4 + 1 = -3 with `-unsigned` prints as 2^64 - 3. `-width` has no effect
  // on a scalar, so the next step gives -2.
  Set("x", "5");
  ExpectCases({
      {{"incr", "x"}, "6"},
      {{"incr", "x", "10"}, "16"},
      {{"decr", "x", "-unsigned"}, "16"},  // the step is read from "-unsigned": 0
      {{"--", "x", "20"}, "-4"},
      {{"++", "x", "1", "-unsigned"}, "18446744073709551613"},
      {{"++", "x", "1", "-width", "8"}, "-2"},  // the width only narrows array elements
  });
  // CallAs reaches the decr handler under the word "DECR", showing that the handler matches its
  // own name without regard to case.
  EXPECT_EQ(CallAs("decr", {"DECR", "x", "1"}).result, "-3");  // names compared without regard to case
  EXPECT_EQ(Value("x"), "-3");
  // The stored value wraps, hex text in a variable reads as 16, and an empty value reads as 0.
  Set("x", "9223372036854775807");
  EXPECT_EQ(Call({"incr", "x"}).result, "-9223372036854775808");
  Set("h", "0x10");
  EXPECT_EQ(Call({"incr", "h"}).result, "17");
  Set("e", "");
  EXPECT_EQ(Call({"incr", "e"}).result, "1");
}

TEST_F(AssignCommands, IncrementFamilyOnLiterals) {
  // A literal is stepped and returned but nothing is stored. "2.9" is cut to 2, so the result is
  // 3.
  ExpectCases({
      {{"++", "5"}, "6"},
      {{"--", "5"}, "4"},
      {{"incr", "-1", "-unsigned"}, "18446744073709551615"},
      {{"incr", "2.9"}, "3"},
      {{"++"}, kUnchanged, RC_STOP},
  });
  // "y" is neither a variable nor a number, so the call fails, the result stays untouched and no
  // variable is created.
  CallOutcome got = Call({"incr", "y"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(got.result, kUnchanged);
  EXPECT_EQ(ErrorMsg(), "incr: 'y' is neither scalar variable or number\r\n");
  EXPECT_EQ(Value("y"), "<missing>");  // a missing variable is not created
}

TEST_F(AssignCommands, IncrementRefusesUnknownAmpersandValues) {
  // An ampersand form the reader does not know is refused, and the variable keeps its text.
  Set("a", "&o7");
  CallOutcome got = Call({"++", "a"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(ErrorMsg(), "++: Unknown type &o7\r\n");
  EXPECT_EQ(Value("a"), "&o7");
  got = Call({"+++", "&q"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(ErrorMsg(), "+++: Unknown type &q\r\n");
}

TEST_F(AssignCommands, TriplePlusAddsOne) {
  // `+++` adds one to a variable, or else to the word's own number: "0b11" is 3, giving 4, and
  // "abc" reads 0, giving 1. A name that is not a variable is never created.
  Set("n", "41");
  ExpectCases({
      {{"+++", "n"}, "42"},
      {{"+++", "0b11"}, "4"},
      {{"+++", "abc"}, "1"},
      {{"+++"}, kUnchanged, RC_STOP},
  });
  EXPECT_EQ(Value("n"), "42");
  EXPECT_EQ(Value("abc"), "<missing>");
}

TEST_F(AssignCommands, CompoundAssignmentIntegerMode) {
  // The cases chain on x: 5+3=8, 8-10=-2, -2*-4=8, 8/3=2, 2|5=7, 7&12=4, 4^6=2. "0x10" reads 0
  // here, so x stays 2. 2-3=-1 prints unsigned as 2^64-1, and that value divided by 2 stores
  // 9223372036854775807.
  Set("x", "5");
  ExpectCases({
      {{"+=", "x", "3"}, "8"},
      {{"-=", "x", "10"}, "-2"},
      {{"*=", "x", "-4"}, "8"},
      {{"/=", "x", "3"}, "2"},
      {{"|=", "x", "5"}, "7"},
      {{"&=", "x", "12"}, "4"},
      {{"^=", "x", "6"}, "2"},
      {{"+=", "x", "0x10"}, "2"},  // only decimal is read here
      {{"-=", "x", "3", "-unsigned"}, "18446744073709551615"},
      {{"/=", "x", "2", "-unsigned"}, "9223372036854775807"},
      {{"+=", "x"}, kUnchanged, RC_STOP},
  });
  EXPECT_EQ(Value("x"), "9223372036854775807");
  Set("empty", "");
  EXPECT_EQ(Call({"+=", "empty", "4"}).result, "4");
  // When the first word is not a variable its text is the left operand: 7 + 4 = 11, and no
  // variable "7" appears.
  EXPECT_EQ(Call({"+=", "7", "4"}).result, "11");  // not a variable: the name's own text
  EXPECT_EQ(Value("7"), "<missing>");
}

TEST_F(AssignCommands, CompoundAssignmentFloatMode) {
  // Float mode follows x's text: 1.5+1=2.5, *2=5, /0.5=10, -0.25=9.75, each stored with fifteen
  // decimals.
  Set("x", "1.5");
  ExpectCases({
      {{"+=", "x", "1"}, "2.500000000000000"},
      {{"*=", "x", "2"}, "5.000000000000000"},
      {{"/=", "x", "0.5"}, "10.000000000000000"},
      {{"-=", "x", "0.25"}, "9.750000000000000"},
  });
  EXPECT_EQ(Value("x"), "9.750000000000000");
  // Bitwise compound operators are refused in float mode, and x keeps 9.75.
  CallOutcome got = Call({"&=", "x", "1"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(got.result, kUnchanged);
  EXPECT_EQ(ErrorMsg(), "&=: Unhandled float operator\r\n");
  EXPECT_EQ(Value("x"), "9.750000000000000");
}

TEST_F(AssignCommands, CompoundDivisionByZeroAndTrap) {
  Set("x", "5");
  // Both an integer and a float zero divisor are refused before any store, so x stays 5.
  for (const char* zero : {"0", "0.0"}) {
    CallOutcome got = Call({"/=", "x", zero});
    EXPECT_EQ(got.code, RC_ERROR);
    EXPECT_EQ(ErrorMsg(), "/=: Division by zero\r\n");
  }
  EXPECT_EQ(Value("x"), "5");
  // The smallest value divided by -1 is trapped. The report names the handler and ends with the
  // operator, and m keeps its value.
  Set("m", "-9223372036854775808");
  CallOutcome got = Call({"/=", "m", "-1"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_TRUE(got.output.starts_with("\r\nException in 'quarnCommandCombiMath' at line ")) << got.output;
  EXPECT_TRUE(got.output.ends_with(" (/=)\r\n")) << got.output;
  EXPECT_EQ(Value("m"), "-9223372036854775808");
}

TEST_F(AssignCommands, AssignmentsReachTheTargetOfALink) {
  Set("x", "5");
  // After `upvar` inside the pushed frame, x is a link, and each update goes to the outer
  // variable: 5+2=7, then 8, then 9.
  quarnPushCallFrame(interp_.get(), "p");
  ASSERT_EQ(Call({"upvar", "x"}).code, RC_OK);
  EXPECT_EQ(Call({"+=", "x", "2"}).result, "7");
  EXPECT_EQ(Call({"incr", "x"}).result, "8");
  EXPECT_EQ(Call({"+++", "x"}).result, "9");
  quarnDropCallFrame(interp_.get());
  EXPECT_EQ(Value("x"), "9");
}

TEST_F(AssignCommands, CompoundUnderAnUnexpectedName) {
  Set("x", "5");
  // The += handler reached under "%=" has no integer operator for that name, so it reports the
  // name it was called as.
  CallOutcome got = CallAs("+=", {"%=", "x", "2"});
  EXPECT_EQ(got.code, RC_ERROR);
  EXPECT_EQ(ErrorMsg(), "%=: Unhandled integer operator\r\n");
}
}  // namespace
