// The sink of last-word messages; standard error until the console layer installs its own.
#include "support/diagnostics.h"

#include <cstdio>

int32_t quarn_line = 0;

namespace {
DiagnosticSink sink;
}  // namespace

void set_diagnostic_sink(DiagnosticSink s) { sink = s; }

void write_diagnostic(std::string_view text) {
  if (sink.write) return sink.write(text);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void prepare_fatal_exit() {
  if (sink.before_exit) sink.before_exit();
}
