// The macro preprocessor: a text pass over a script before it is evaluated.
#pragma once

#include <string>
#include <vector>

struct Interp;

// Rewrites `text` in place. `source_name` names the script in diagnostics and #__FILE__
// ("" for the embedded one); `evaluate_directives` runs #if and #exec. Returns the length of
// the processed text; zero or less after it has printed its own diagnostic (the text is then
// left as it was).
int quarnPreprocess(Interp* interp, std::string& text, const char* source_name, bool evaluate_directives,
                    bool unused);

// The script line that each line of the last preprocessed text came from (the preprocessor
// drops empty lines, comments and directives); empty when no text was produced.
extern std::vector<long> quarn_source_lines;

// What the last run that failed reported, on one line, and the script line it names (0 when
// none); empty after a run that succeeded.
struct PreprocessFailure {
  std::string message;
  long line = 0;
};
extern PreprocessFailure quarn_preprocess_failure;

// Set while the macro "ndebug" is defined (any case): assertions are off.
extern bool quarn_no_assertions;
// The rewriting of bracketed and braced `expr` and `calc` groups: on at start-up.
extern bool quarn_expression_rewriting;
