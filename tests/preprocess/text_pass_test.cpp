// The character pass: comments, blanks, empty lines, continued lines and escapes.
#include "mpp_fixture.h"

TEST(MppTextTest, CommentsGoOutsideQuotesOnly) {
  ExpectTexts({
      {"puts a ;# note", "puts a ;"},
      {"set x 5 # five", "set x 5"},
      {"puts \"#1\"", "puts \"#1\""},
      {"puts a\n  #puts [chr 27]\nputs b", "puts a\nputs b"},  // an indented comment line goes entirely
      {"puts a\n## two\n#\tthree\nputs b", "puts a\nputs b"},
      {"puts a#b\nputs c", "puts a\nputs c"},  // any other "#" starts a comment too
      {"a /* x\ny */ b", "a  b"},
      {"puts \"a /* b */ c\"", "puts \"a /* b */ c\""},
      {"puts \"a ;# b\"", "puts \"a ;# b\""},
      {"puts a\n/* open to the end\nputs b", "puts a"},
      {"puts a\n# {unbalanced [ in a comment\nputs b", "puts a\nputs b"},
  });
}

TEST(MppTextTest, BlanksEmptyLinesAndContinuedLines) {
  ExpectTexts({
      {"  \r\n puts a  \n\n", "puts a"},
      {"puts a   \nputs b\t\n", "puts a\nputs b"},
      {"a\n\n\nb", "a\nb"},                      // LF-only empty lines collapse
      {"a\r\n\r\nb", "a\r\n\r\nb"},              // CR LF empty lines stay
      {"puts \"x\n\ny\"", "puts \"x\n\ny\""},    // but not inside double quotes
      {"puts a \\\n   b", "puts a    b"},
      {"puts a \\\r\n\r\nb", "puts a b"},
      {"puts \"a \\\nb\"", "puts \"a b\""},
  });
}

TEST(MppTextTest, EscapesInsideAndOutsideQuotes) {
  ExpectTexts({
      {"puts \"a\\tb\"", "puts \"a\tb\""},
      {"puts a\\tb", "puts a\tb"},
      {"puts \"\\a\\b\\f\\n\\r\\v\"", "puts \"\a\b\f\n\r\v\""},
      {"puts \"\\x41\\X4a\"", "puts \"AJ\""},
      {"puts \\x4g", "puts \x04g"},  // one hexadecimal digit is enough
      {"puts \"\\x00\\x22\"", "puts \"\\x00\\\"\""},  // zero stays an escape, a quote becomes an escaped one
      {"puts \\101\\60z", "puts A0z"},
      {"puts \\0", "puts ?"},
      {"puts \\8 \\9", "puts \\8 \\9"},
      {"puts \"a\\\"b\"", "puts \"a\\\"b\""},  // an escaped quote is neither changed nor counted
      {"puts \\\\n", "puts \\\\n"},
      {"puts \\# \\q a\\\\#b", "puts \\# \\q a\\\\"},  // an escaped "#" starts no comment
  });
}

TEST(MppTextTest, EscapesSwitchedOffLeaveBackslashes) {
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  std::string script = "puts \"a\\tb\\x41\"";
  quarn_options = QuarnOptions{};
  quarn_options.escapes = false;
  EXPECT_GT(mpp_run(&script, "", true, true), 0);
  EXPECT_EQ(script, "puts \"a\\tb\\x41\"");
  quarn_options = QuarnOptions{};
}

TEST(MppTextTest, LineNumbersFollowTheSource) {
  ExpectTexts({
      {"puts a\nputs \"line \"#__LINE__", "puts a\nputs \"line \"2"},
      {"# c\n\n#define X 1\n/* a\nb */\nputs #__LINE__", "puts 6"},
      {"puts a \\\nb\nputs #__line__", "puts a b\nputs 3"},
      {"#define N 1\n\nputs __LINE__ #__FILE__", "puts 3 <unknown>"},
  });
}
