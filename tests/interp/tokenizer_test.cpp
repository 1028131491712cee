// The script tokenizer: token sequences (type and text) for each scanning rule, and the
// three parse errors.
#include "interp/tokenizer.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Maps each token type constant to the short tag used in the expected strings; any other value
// renders as "?", so an unknown type shows up as a mismatch in the rendered text.
const char* type_name(int type) {
  switch (type) {
    case PT_ESC: return "ESC";
    case PT_STR: return "STR";
    case PT_CMD: return "CMD";
    case PT_VAR: return "VAR";
    case PT_SEP: return "SEP";
    case PT_EOL: return "EOL";
    case PT_EOF: return "EOF";
    case PT_EXPAND: return "EXP";
    default: return "?";
  }
}

// Renders the tokens as "TYPE(text)" separated by blanks; a subscript as "[key]";
// a parse error as "ERROR@offset" where the failing token starts.
std::string tokens(std::string_view text) {
  Parser p;
  parser_init(&p, text);
  std::string out;
  // Caps the scan at 100 tokens, so a tokenizer that never reaches EOF ends the rendering with
  // "..." and the test fails instead of looping forever.
  for (int n = 0; n < 100; ++n) {
    if (!out.empty()) out += ' ';
    // A nonzero return from parser_next is a parse error, reported at p.start minus the text
    // start; for "puts $(x)" that is 5, the '$'. The tokens before it stay in the output.
    if (parser_next(&p)) return out + "ERROR@" + std::to_string(p.start - text.data());
    out += type_name(p.type);
    out += '(';
    out += p.token();
    out += ')';
    // Only a token with has_subscript set gets brackets, so "$a()" renders "[]" while a plain "$a"
    // renders nothing after it.
    if (p.has_subscript) out += "[" + std::string(p.subscript()) + "]";
    if (p.type == PT_EOF) return out;
  }
  return out + "...";
}

struct TokenCase {
  const char* text;
  const char* expected;
};

void expect_tokens(std::initializer_list<TokenCase> cases) {
  // The input text is streamed with a failure, so the failing entry can be found in a long list of
  // cases.
  for (const TokenCase& c : cases) EXPECT_EQ(tokens(c.text), c.expected) << "text: " << c.text;
}

// A '#' starts a comment only where a command could start ("puts #x" keeps "#x" as a word). A run
// of blanks, ';' and newlines after a word becomes one EOL token. The last word gets an empty EOL,
// and an empty script gives only EOF.
TEST(Tokenizer, CommandsSeparatorsAndComments) {
  expect_tokens({
      {"", "EOF()"},
      {"x", "ESC(x) EOL() EOF()"},
      {"set a 1;set b 2",
       "ESC(set) SEP( ) ESC(a) SEP( ) ESC(1) EOL(;) ESC(set) SEP( ) ESC(b) SEP( ) ESC(2) EOL() EOF()"},
      {"set a 1 ;  # note\nx", "ESC(set) SEP( ) ESC(a) SEP( ) ESC(1) SEP( ) EOL(;  ) EOL(\n) ESC(x) EOL() EOF()"},
      {"  # c\n\tputs #x", "EOL(  ) EOL(\n\t) ESC(puts) SEP( ) ESC(#x) EOL() EOF()"},
      {"# only a comment", "EOF()"},
      {"a \t\r\nb", "ESC(a) EOL( \t\r\n) ESC(b) EOL() EOF()"},
      {"a\r", "ESC(a) EOL(\r) EOF()"},
      {"a;;\n ;b", "ESC(a) EOL(;;\n ;) ESC(b) EOL() EOF()"},
  });
}

// A '$' not followed by a name character stays a literal STR($). Names may contain "::", '.' and
// '_', but a ':' outside a pair of colons ends the name ("$a:::b" gives VAR(a)). An unclosed '('
// leaves the variable without a subscript.
TEST(Tokenizer, VariableReferences) {
  expect_tokens({
      {"puts $ x", "ESC(puts) SEP( ) STR($) SEP( ) ESC(x) EOL() EOF()"},
      {"$-", "STR($) ESC(-) EOL() EOF()"},
      {"$::x $a::b.c_1", "VAR(::x) SEP( ) VAR(a::b.c_1) EOL() EOF()"},
      {"$a:::b", "VAR(a) ESC(:::b) EOL() EOF()"},
      {"$a:b", "VAR(a) ESC(:b) EOL() EOF()"},
      {"$$x", "VAR($x) EOL() EOF()"},
      {"${my var}x", "VAR({my var}) ESC(x) EOL() EOF()"},
      {"${a{b}c}", "VAR({a{b}c}) EOL() EOF()"},
      {"$a(1)", "VAR(a)[1] EOL() EOF()"},
      {"$a(f(x))y", "VAR(a)[f(x)] ESC(y) EOL() EOF()"},
      {"$a()", "VAR(a)[] EOL() EOF()"},
      {"$a(1", "VAR(a) ESC((1) EOL() EOF()"},
      {"$$a(1)", "VAR($a)[1] EOL() EOF()"},
      {"a$b", "ESC(a) VAR(b) EOL() EOF()"},
  });
}

// Brackets nest and braces inside them hide a ']', but quotes do not. An unterminated bracket runs
// to the end of the text.
TEST(Tokenizer, CommandSubstitution) {
  expect_tokens({
      {"[a [b] c]d", "CMD(a [b] c) ESC(d) EOL() EOF()"},
      {"[cmd {]}]", "CMD(cmd {]}) EOL() EOF()"},
      {"[puts \"]\"]", "CMD(puts \") ESC(\"]) EOL() EOF()"},
      {"[a \\] b]", "CMD(a \\] b) EOL() EOF()"},
      {"[unterminated x", "CMD(unterminated x) EOL() EOF()"},
      {"x[y]z", "ESC(x) CMD(y) ESC(z) EOL() EOF()"},
  });
}

// Braces group only at the start of a word; "a{b}" stays one ESC word. "{*}" at a word start
// becomes an EXP token with empty text before the word it expands.
TEST(Tokenizer, BraceWords) {
  expect_tokens({
      {"{a {b} c} d", "STR(a {b} c) SEP( ) ESC(d) EOL() EOF()"},
      {"{puts \"}\"}", "STR(puts \"}\") EOL() EOF()"},
      {"{a \\} b}", "STR(a \\} b) EOL() EOF()"},
      {"{x \\\\}", "STR(x \\\\) EOL() EOF()"},
      {"{x \\\\\"}", "STR(x \\\\\") EOL() EOF()"},
      {"{unterminated", "STR(unterminated) EOL() EOF()"},
      {"{a}{b}", "STR(a) STR(b) EOL() EOF()"},
      {"a{b}", "ESC(a{b}) EOL() EOF()"},
      {"{$x [y]}", "STR($x [y]) EOL() EOF()"},
      {"{*}$list", "EXP() VAR(list) EOL() EOF()"},
      {"{*}{a b}", "EXP() STR(a b) EOL() EOF()"},
      {"{*}", "EXP() EOL() EOF()"},
  });
}

// Quotes group only at a word start, yet '$' and '[' inside them still split the word into parts.
// Backslash sequences stay unconverted in the token text.
TEST(Tokenizer, QuotedAndBareWordParts) {
  expect_tokens({
      {"abc\"d e\" f", "ESC(abc\"d e) SEP( ) ESC(f) EOL() EOF()"},
      {"\"a b\" c", "ESC(a b) SEP( ) ESC(c) EOL() EOF()"},
      {"\"a;b\nc\"", "ESC(a;b\nc) EOL() EOF()"},
      {"\"x $y z\"", "ESC(x ) VAR(y) ESC( z) EOL() EOF()"},
      {"\"x[y]z\"", "ESC(x) CMD(y) ESC(z) EOL() EOF()"},
      {"\"a\")", "ESC(a\") ESC()) EOL() EOF()"},
      {"\"a$\"", "ESC(a$) EOL() EOF()"},
      {"\"a\"\"b\"", "ESC(a) ESC(b) EOL() EOF()"},
      {"\"open", "ESC(open) EOL() EOF()"},
      {"a\\ b c", "ESC(a\\ b) SEP( ) ESC(c) EOL() EOF()"},
      {"a\\  b", "ESC(a\\  b) EOL() EOF()"},
      {"a\\$b\\[c", "ESC(a\\$b\\[c) EOL() EOF()"},
      {"\"a\\\"b\"", "ESC(a\\\"b) EOL() EOF()"},
      {"\"a\\$b\"", "ESC(a\\$b) EOL() EOF()"},
      {"\"a\\qb\"", "ESC(a\\qb) EOL() EOF()"},
      {"a\\", "ESC(a\\) EOL() EOF()"},
  });
}

// Each offset is where the failing token starts: the '$' at 5, or the '{' of "{*}" at 2 when a
// blank follows it.
TEST(Tokenizer, ParseErrorsPointAtTheFailingToken) {
  expect_tokens({
      {"puts $(x)", "ESC(puts) SEP( ) ERROR@5"},
      {"puts $)", "ESC(puts) SEP( ) ERROR@5"},
      {"puts $$(x)", "ESC(puts) SEP( ) ERROR@5"},
      {"puts ${abc", "ESC(puts) SEP( ) ERROR@5"},
      {"x {*} $l", "ESC(x) SEP( ) ERROR@2"},
      {"x {*}\t$l", "ESC(x) SEP( ) ERROR@2"},
  });
}

// The third token is "abc". Its start and end point into the caller's string at offsets 4 and 7,
// and remaining counts the 2 characters after it, " 1".
TEST(Tokenizer, TokensPointIntoTheText) {
  const std::string text = "set abc 1";
  Parser p;
  parser_init(&p, text);
  ASSERT_EQ(parser_next(&p), 0);
  ASSERT_EQ(parser_next(&p), 0);
  ASSERT_EQ(parser_next(&p), 0);
  EXPECT_EQ(p.start, text.data() + 4);
  EXPECT_EQ(p.end, text.data() + 7);
  EXPECT_EQ(p.remaining, 2);
}
}  // namespace
