// Rewriting of bracketed and braced `expr` and `calc` groups after the scan.
#include "mpp_fixture.h"

// A braced expr loses its braces and gets a parenthesised product: "$a + $b * 2" becomes "$a +( $b
// * 2)". A calc of constants is replaced by its value, 1 + 2 * 3 giving 7. With variables it
// becomes a prefix command. An empty calc becomes an empty expr, "-explain" is dropped, and only
// the exact words expr and calc are rewritten.
TEST(MppRewriteTest, ExprAndCalcGroups) {
  ExpectTexts({
      {"puts [expr {$a + $b * 2}]", "puts [expr $a +( $b * 2)]"},
      {"puts [expr {}]", "puts [expr {}]"},
      {"puts [  expr\t1 + 2]", "puts [expr 1 + 2]"},
      {"puts [calc 1 + 2 * 3]", "puts [7]"},
      {"puts [calc (1 + 2) * 3]", "puts [9]"},
      {"puts [calc $a + 1] [calc $::a + 1]", "puts [+ $a 1] [+ $::a 1]"},
      {"proc p {a} {calc $a * 2}", "proc p {a} {* $a 2}"},
      {"puts [calc {}] [calc \"\"]", "puts [expr {}] [expr {}]"},
      {"puts [calc 1 + 2 -explain]", "puts [3]"},
      {"puts [calc [calc 1 + 2] * $b]", "puts [* [3] $b]"},  // inner groups first
      {"puts [expr {$s eq \"]\"}]", "puts [expr $s eq \"]\"]"},
      {"puts [expression 1] [exprx 1] [set expr 1]", "puts [expression 1] [exprx 1] [set expr 1]"},
  });
}

// Both failures return kMppExpression with the script unchanged. The second is only searched for
// because other output may come before it.
TEST(MppRewriteTest, FailuresEndTheRun) {
  MppOutcome signs = Preprocess("puts a\nputs [expr 1 +-+- 2]");
  EXPECT_EQ(signs.code, kMppExpression);
  EXPECT_EQ(signs.output, "Preprocessor: Improper combination of + or - in '1 +-+- 2' \r\n");
  EXPECT_EQ(signs.text, "puts a\nputs [expr 1 +-+- 2]");

  MppOutcome bad = Preprocess("puts a\nputs [calc 1 +]");
  EXPECT_EQ(bad.code, kMppExpression);
  EXPECT_NE(bad.output.find("Preprocessor: Bad expression at line 2, near '[calc 1 +]' \r\n"), std::string::npos)
      << bad.output;
}
