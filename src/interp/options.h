// Process-wide switches that steer the interpreter, changed by the `option` command.
#pragma once

#include <cstdint>
#include <string>

#include "support/escapes.h"

struct QuarnOptions {
  bool autoexec = true;         // unknown commands go to the external-command runner
  bool expression_mode = false; // conditions as expressions (false: as scripts)
  bool error_display = true;    // reporters print
  bool console_echo = false;
  bool escapes = true;          // C-like escapes in the preprocessor
  bool preprocessor = true;
  bool stacktrace = false;      // record commands for error reports
  bool breakpoints = false;
  bool verbose = false;
  bool single_step = false;
  bool profiling = false;
  bool html = false;
  bool suppress_once = false;   // set by catch/try -quiet; cleared by the next report
  bool trace_to_file = false;   // trace lines go to the trace log
};

extern QuarnOptions quarn_options;

// Rewrites the output escapes only while the escape option is on.
inline void apply_escape_option(std::string& text) {
  if (quarn_options.escapes) rewrite_escapes(text);
}
