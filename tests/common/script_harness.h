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

// Evaluates the script (not preprocessed) in a new interpreter with every built-in; `keys`
// are fed to the headless console first (key codes as ReadKey gives them).
ScriptOutcome RunScript(std::string_view script, std::string_view keys = {});

// Off for tables whose rows change something outside the interpreter that the next row reads
// (files, the current directory): a second run of a row would not find what the first found.
extern bool script_cases_both_ways;

// One row of a script case table.
struct ScriptCase {
  const char* script;
  const char* output;  // exact bytes written
  const char* result;
  int code;
};

// Checks every row, run with the evaluator's quick forms on and again off (only on while
// script_cases_both_ways is false), and reports each mismatch with its script.
void ExpectScriptCases(std::initializer_list<ScriptCase> cases);

// A row whose script reads the keys given.
struct KeyScriptCase {
  std::string_view keys;  // may hold zero bytes (function keys): write "\0;"sv
  const char* script;
  const char* output;
  const char* result;
  int code;
};
void ExpectKeyScriptCases(std::initializer_list<KeyScriptCase> cases);
