// The macro preprocessor's pieces: the run with its checks, the scan, and macro
// substitution inside directive texts. quarnPreprocess (preprocess.h) is the outside face.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MacroTable;
struct MppContext;

// Result codes of mpp_run below zero.
enum MppCode : int {
  kMppOpenConditional = -1,
  kMppUnexpectedEndif = -2,
  kMppBadEscape = -3,
  kMppOddQuotes = -4,
  kMppBraces = -5,
  kMppBrackets = -6,
  kMppParentheses = -7,
  kMppNoText = -8,
  kMppDirectiveFailed = -9,
  kMppNoScript = -10,
  kMppExitWithCode = -12,
  kMppExpression = -13,
  kMppOutOfMemory = -14,  // memory ran out, or the text would pass its ceiling
};

// What the scan counted and where; mpp_run turns these into its checks.
struct ScanCounts {
  long quotes = 0;
  long open_parens = 0, close_parens = 0;
  long open_brackets = 0, close_brackets = 0;
  long open_braces = 0, close_braces = 0;
  long last_open_bracket_line = 0, last_close_bracket_line = 0;
  std::vector<long> open_brace_lines;  // lines of the "{" still open, innermost last
  long last_open_brace_line = 0, last_close_brace_line = 0;
  int depth = 0;                 // conditional depth
  long directive_line = 0;       // line of the last conditional directive
  long error_line = 0;           // where the scan stopped on an error, 0 when it did not
  long open_quote_line = 0;      // line of the last double quote that opened a quoted text
  bool unexpected_else = false;  // an "#else" outside any conditional
  bool bad_escape = false;
  bool exit_with_code = false;   // "#exit" with a code
  bool too_large = false;        // macro values would grow the text past its ceiling
};

struct ScanResult {
  std::optional<std::string> text;  // nothing when the scan failed before producing text
  ScanCounts counts;
  std::vector<long> source_lines;   // the script line each line of the text comes from
};

// The pass over `script`: comments, blanks, escapes, directives, macros and counts.
ScanResult mpp_scan(std::string_view script, MppContext& context);

// Replaces every word of `text` that names a macro by its value (one level); words are
// split at " \t{}[]()';" and the delimiters kept; double quotes are then stripped from
// both ends.
void mpp_substitute(std::string& text, const MacroTable& macros);

// Preprocesses *script in place. Returns the length of the new text (0 when empty), or a
// negative MppCode after printing the diagnostic; the text is then left as it was.
// `evaluate` runs #if and #exec in the directive interpreter; `unused` is not used.
int mpp_run(std::string* script, const char* source_name, bool evaluate, bool unused);
