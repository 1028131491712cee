// Ends the process after restoring the terminal, so the message stays readable.
#include "support/fatal.h"

#include <cstdlib>

#include "support/diagnostics.h"

void fatal_exit(std::string_view message, int code) {
  if (!message.empty()) write_diagnostic(message);
  prepare_fatal_exit();
  std::exit(code);
}
