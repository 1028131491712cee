// The number-literal pass: which literals become decimal and what protects them.
#include <gtest/gtest.h>

#include "preprocess/normalise.h"

namespace {
struct Case {
  const char* script;
  const char* expected;
};

TEST(NormaliseTest, RewritesPrefixedLiterals) {
  const Case cases[] = {
      {"set x 0x1F", "set x 31"},
      {"set x 0X1f", "set x 31"},
      {"set x &hFF", "set x 255"},
      {"set x &Hff", "set x 255"},
      {"set x 0b101", "set x 5"},
      {"set x &B101", "set x 5"},
      {"set x 0o17", "set x 15"},
      {"set x 0O17", "set x 15"},
      {"set x -0x10", "set x -16"},
      {"0xFFFFFFFFFFFFFFFF", "18446744073709551615"},  // written unsigned
      {"0b1111111111111111111111111111111111111111111111111111111111111111", "18446744073709551615"},
      {"0o1777777777777777777777", "-1"},              // octal is written signed
      {"0x10000000000000000", "0"},                    // seventeen digits
      {"{0x10}", "{16}"},                              // braces give no protection
      {"a0x10", "a16"},                                // the character before is not examined
      {"[+ 0x10 0b11]", "[+ 16 3]"},
      {"0x1F\r\n0b1\r\n", "31\r\n1\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(normalise_number_literals(c.script), c.expected) << c.script;
}

TEST(NormaliseTest, WholeRunIsReplacedByWhatTheReaderTakes) {
  const Case cases[] = {
      {"0b12", "0"},           // a non-binary character spoils the whole value
      {"0b10 ", "2 "},
      {"0o19", "1"},           // octal stops at 9
      {"0o8", "0"},
      {"0x1Fg", "31"},         // hex stops at g, the run still ends at the blank
      {"0x10.5$a&b z", "16 z"},  // runs take letters, digits, $, & and .
      {"&hello", "14"},        // "e" is the only hex digit before "l"
  };
  for (const Case& c : cases) EXPECT_EQ(normalise_number_literals(c.script), c.expected) << c.script;
}

TEST(NormaliseTest, RunsThatFitNoPrefixStayAsTheyAre) {
  const Case cases[] = {
      {"&o17", "&o17"},        // not an octal prefix
      {"0h10", "0h10"},
      {"&x10", "&x10"},
      {"0xg1", "0xg1"},        // no hex digit after the prefix
      {"0b2", "0b2"},
      {"0oa", "0oa"},
      {"0x", "0x"},
      {"0", "0"},
      {"&", "&"},
      {"0o&h10", "0o&h10"},    // a run that fits nothing is skipped whole
      {"box 10 0", "box 10 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(normalise_number_literals(c.script), c.expected) << c.script;
}

TEST(NormaliseTest, DoubleQuotesProtectAndBackslashesDecideTheQuoteState) {
  const Case cases[] = {
      {"puts \"0x1F\" 0x1F", "puts \"0x1F\" 31"},
      {"puts \"a \\\" 0x10\" 0x10", "puts \"a \\\" 0x10\" 16"},     // escaped quote does not close
      {"puts \"a \\\\\" 0x10", "puts \"a \\\\\" 16"},               // escaped backslash, then the quote closes
      {"\\\"0x10", "\\\"16"},                                       // escaped quote does not open
      {"\\\\\"0x10\"", "\\\\\"0x10\""},                             // a quote after \\ opens
      {"0x1\"0x10\"0x1", "1\"0x10\"1"},                             // the run ends at the quote
      {"\"unclosed 0x10", "\"unclosed 0x10"},
  };
  for (const Case& c : cases) EXPECT_EQ(normalise_number_literals(c.script), c.expected) << c.script;
}
}  // namespace
