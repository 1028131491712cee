// The machine's host name, for prompts, macros and the commands that report it.
#include <unistd.h>

#include "console/platform.h"

bool PlatformHostName(std::string& name) {
  char buffer[256] = {};
  if (gethostname(buffer, sizeof buffer - 1) != 0) return false;
  name = buffer;
  return true;
}
