// State of one preprocessor run shared by its parts: the macro table, the source name,
// the directive interpreter and the diagnostics channel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "interp/interp.h"
#include "preprocess/macro_table.h"
#include "preprocess/preprocess.h"
#include "support/format_check.h"

// Saves the current-interpreter pointer and the autoexec switch for the length of a run
// (autoexec off, so an unknown command in a directive is an error) and restores them.
class RunSwitches {
 public:
  RunSwitches();
  ~RunSwitches();
  RunSwitches(const RunSwitches&) = delete;
  RunSwitches& operator=(const RunSwitches&) = delete;

 private:
  Interp* saved_current_;
  bool saved_autoexec_;
};

// The second interpreter that evaluates #if and #exec, made on first use and released
// with the run.
class DirectiveInterp {
 public:
  Interp* get();
  // Evaluates script; its result text goes to `result`.
  ReturnCode eval(std::string_view script, std::string& result);

 private:
  std::unique_ptr<Interp> interp_;
};

struct MppContext {
  RunSwitches switches;  // first: restored after everything below is gone
  MacroTable macros;
  std::string source_name;
  bool evaluate = false;  // run #if and #exec
  DirectiveInterp directives;

  MppContext(std::string_view source, bool evaluate_directives);
  ~MppContext();
  MppContext(const MppContext&) = delete;
  MppContext& operator=(const MppContext&) = delete;

  // Prints a diagnostic on the console (wrapped for HTML output once per run).
  void report(const char* format, ...) QUARN_FORMAT_CHECK(2, 3);
  // Names the failure of the run for reports off the console: its message and line.
  void fail_at(long line, std::string message) { failure_ = {std::move(message), line}; }
  // The failure named, or else the first diagnostic printed (without its "Error: ").
  PreprocessFailure failure() const;

 private:
  bool html_open_ = false;
  PreprocessFailure failure_;
  std::string first_report_;
};
