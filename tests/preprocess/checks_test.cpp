// What the run refuses: each balance report with its line, conditionals that do not
// close or nest, bad escapes and failing directives, with their codes.
#include <string>

#include "mpp_fixture.h"

namespace {
constexpr const char* kOpenConditional =
    "Error: #if(def) without matching #endif, or nested #if(def) near line: 2\r\n"
    "       Did you intend a macro '#if' or the comment '# if' ?\r\n";
}

// Every case here keeps the script text unchanged, as ExpectFailures checks.
TEST(MppCheckTest, ConditionalsThatDoNotCloseOrNest) {
  // a nested conditional stops the scan at the first "#endif", which is then the last directive
  const std::string nested =
      "Preprocessor error near line 4\r\n"
      "Error: #if(def) without matching #endif, or nested #if(def) near line: 4\r\n"
      "       Did you intend a macro '#if' or the comment '# if' ?\r\n";
  const std::string nested_in_skipped =
      "Preprocessor error near line 3\r\n"
      "Error: #if(def) without matching #endif, or nested #if(def) near line: 3\r\n"
      "       Did you intend a macro '#if' or the comment '# if' ?\r\n";
  const std::string open = kOpenConditional;
  ExpectFailures({
      {"#define N\n#ifdef N\n#ifdef M\n#endif\n#endif\nputs x", kMppOpenConditional, nested.c_str()},
      // inside a false conditional too: the inner "#ifdef" counts, its "#endif" stops the scan
      {"#ifdef A\n#ifdef B\n#endif\n#endif\nputs x", kMppOpenConditional, nested_in_skipped.c_str()},
      {"puts a\n#ifdef N\nputs b", kMppOpenConditional, open.c_str()},
      {"puts a\n#endif", kMppUnexpectedEndif, "Error: Unexpected #endif near line: 2\r\n"},
      {"#ifdef\nputs a\n#endif", kMppUnexpectedEndif, "Error: Unexpected #endif near line: 3\r\n"},
      {"#ifdef N\n#endif\n#endif\n#ifdef M\n", kMppUnexpectedEndif, "Error: Unexpected #endif near line: 3\r\n"},
      {"puts a\n#else\nputs b", kMppUnexpectedEndif, "Error: Unexpected #else near line: 2\r\n"},
  });
}

TEST(MppCheckTest, BalanceReportsWithTheirLines) {
  ExpectFailures({
      {"set s {a}}", kMppBraces,
       "Error: Near line 1\r\nError: 1 too many } braces\r\n"
       "Error: Open brace started at line 1, last closing brace at 1\r\n"},
      {"proc p {} {\n  if 1 {\n  }\nputs a", kMppBraces,
       "Error: 1 too many { braces\r\nError: Open brace started at line 1, last closing brace at 3\r\n"},
      {"puts a\nputs [b [c]\nputs d", kMppBrackets,
       "Error: 1 too many '[' brackets. Missing ']' bracket(s) near line 2\r\n"},
      {"puts a]\nputs b]]", kMppBrackets, "Error: 3 too many ']' brackets. Missing '[' bracket(s) near line 2\r\n"},
      {"puts (a", kMppParentheses, "Error: 1 too many ( brackets\r\n"},
      {"puts a))", kMppParentheses, "Error: 2 too many ) brackets\r\n"},
      {"puts \"a\nputs b", kMppOddQuotes, "Error: Mismatched double quotes (1)\r\n"},
      {"puts a\nputs \"\\xZZ\"", kMppBadEscape, "Error: Invalid Hex or Octal escape sequence near line 2\r\n"},
      {"puts \\x", kMppBadEscape, "Error: Invalid Hex or Octal escape sequence near line 1\r\n"},
  });
}

// The failing #if reports three things in order: its expression, the line, then the open
// conditional. For #exec, the interpreter's own message comes before the expression report and
// "Unhandled error".
TEST(MppCheckTest, FailingDirectives) {
  const std::string failing_if = std::string(
                                     "Error: Error in #if or #exec macro expression 'error boom'\r\n"
                                     "Preprocessor error near line 2\r\n") +
                                 kOpenConditional;
  ExpectFailures({
      {"puts a\n#exec no_such_command 1\nputs b", kMppDirectiveFailed,
       "eval: Command or proc 'no_such_command' was not found (autoexec is OFF) \r\n"
       "Error: Error in #if or #exec macro expression 'no_such_command 1'\r\n"
       "Unhandled error near line 2\r\n"},
      {"#echo a /* b\nputs c", kMppDirectiveFailed,
       "Error: Mismatched /* ... */ comment\r\nUnhandled error near line 1\r\n"},
      {"puts a\n#if error boom\nputs b\n#endif", kMppOpenConditional, failing_if.c_str()},
  });
}

// 5000 nested braces pass through unchanged. Dropping the last "}" gives exactly one extra "{"
// with both lines at 1. Z at the end of a 200000-character word is still replaced by its value 1.
TEST(MppCheckTest, DeepNestingAndLongWordsStayLinear) {
  const std::string deep = "set x " + std::string(5000, '{') + "a" + std::string(5000, '}');
  MppOutcome ok = Preprocess(deep);
  EXPECT_EQ(ok.text, deep);
  MppOutcome short_one = Preprocess(deep.substr(0, deep.size() - 1));
  EXPECT_EQ(short_one.code, kMppBraces);
  EXPECT_EQ(short_one.output,
            "Error: 1 too many { braces\r\nError: Open brace started at line 1, last closing brace at 1\r\n");

  const std::string word = "#define Z 1\nputs " + std::string(200000, 'y') + "Z";
  EXPECT_EQ(Preprocess(word).text, "puts " + std::string(200000, 'y') + "1");  // a name ending a long word
}

// Preprocess is not used here because it would reset the html option. The report is wrapped once
// in a header, a grey font and a pre block. Options are reset at the end so later tests do not
// write html.
TEST(MppCheckTest, HtmlOutputWrapsTheReportOnce) {
  ConsoleSelectBackend(ConsoleBackend::Headless, 80, 30);
  quarn_options = QuarnOptions{};
  quarn_options.html = true;
  ConsoleTakeOutput();
  std::string script = "#ifdef N";
  EXPECT_EQ(mpp_run(&script, "", true, true), kMppOpenConditional);
  EXPECT_EQ(ConsoleTakeOutput(),
            "Content-type: text/html\r\n\r\n<font color=\"grey\"><pre>"
            "Error: #if(def) without matching #endif, or nested #if(def) near line: 1\r\n"
            "       Did you intend a macro '#if' or the comment '# if' ?\r\n</pre>\r\n");
  quarn_options = QuarnOptions{};
}
