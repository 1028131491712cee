// Script tokenizer: a single forward scanner that cuts a script into word parts,
// substitutions, separators and command ends. Tokens point into the text; nothing is copied.
#pragma once

#include <cstdint>
#include <string_view>

enum TokenType : int {
  PT_ESC = 0,      // bare or double-quoted word part
  PT_STR = 1,      // brace-quoted word (also a lone "$")
  PT_CMD = 2,      // text between "[" and the matching "]"
  PT_VAR = 3,      // text after "$"
  PT_SEP = 4,      // blanks and tabs between words
  PT_EOL = 5,      // end of a command
  PT_EOF = 6,      // end of the text, after the final PT_EOL
  PT_FLOAT = 7,    // not produced
  PT_NONE = 8,     // not produced
  PT_EXPAND = 9,   // the "{*}" prefix of an expanded word
  PT_UNKNOWN = 10, // not produced
};

struct Parser {
  const char* text = nullptr;  // start of the script (not owned)
  const char* cur = nullptr;   // current position
  int32_t remaining = 0;       // characters from cur to the end
  const char* start = nullptr; // first character of the token
  const char* end = nullptr;   // one past the last character (== start when empty)
  int type = PT_EOL;           // current token; the previous one on entry to the next call
  bool in_quote = false;
  bool has_subscript = false;  // the PT_VAR token was followed by "(...)"
  const char* subscript_start = nullptr;  // first character after "("
  const char* subscript_end = nullptr;    // the closing ")"
  int32_t subscript_length = 0;
  int32_t peak_depth = 0;  // deepest bracket nesting in a PT_CMD token, parenthesis nesting in a subscript

  std::string_view token() const { return {start, static_cast<size_t>(end - start)}; }
  std::string_view subscript() const { return {subscript_start, static_cast<size_t>(subscript_length)}; }
};

// Starts scanning `text` (which must outlive the parser) at command start.
void parser_init(Parser* p, std::string_view text);
// Reads the next token: 0 with the token fields set, 1 on a parse error
// ("$(", "$)", an unterminated "${", "{*}" before a blank or tab).
int parser_next(Parser* p);
