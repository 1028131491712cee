// Runs scripts in a fresh interpreter with the headless console and reports
// what they wrote, their result and their code: the base of the script case tables.
#pragma once

#include <string>
#include <string_view>

struct ScriptOutcome {
  std::string output;
  std::string result;
  int code = 0;
};

// Evaluates the script (not preprocessed) in a new interpreter with every built-in.
ScriptOutcome RunScript(std::string_view script);

// One row of a script case table.
struct ScriptCase {
  const char* script;
  const char* output;  // exact bytes written
  const char* result;
  int code;
};

// Checks every row and reports each mismatch with its script.
void ExpectScriptCases(std::initializer_list<ScriptCase> cases);
