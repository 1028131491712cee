// Ends the process after restoring the terminal, so the message stays readable.
#include "support/fatal.h"

#include <cstdlib>

#include "console/console.h"

void fatal_exit(std::string_view message, int code) {
  if (!message.empty()) SafeWriteFile(message);
  ConsoleFlush();
  ConsoleRestore();
  std::exit(code);
}
