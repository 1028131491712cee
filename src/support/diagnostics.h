// Last-word messages of the ground floor (exception notes, fatal stops) and the process-wide
// source-line marker they quote. The console layer installs where the messages go and how the
// terminal is restored before a fatal exit; until then messages go to standard error.
#pragma once

#include <cstdint>
#include <string_view>

extern int32_t quarn_line;  // current source-line marker, printed by crash reports
#define QUARN_MARK() (quarn_line = __LINE__)

struct DiagnosticSink {
  void (*write)(std::string_view text) = nullptr;  // null: standard error
  void (*before_exit)() = nullptr;                 // flush and restore the terminal
};
void set_diagnostic_sink(DiagnosticSink sink);

// Writes text through the sink.
void write_diagnostic(std::string_view text);
// Flushes and restores through the sink, as the last step before the process ends.
void prepare_fatal_exit();
