// Window operations and the platform-error report. A terminal program cannot hide, move or
// restyle its window, so these only answer what scripts rely on: the window is visible,
// and there is no full-screen display mode to switch to.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "console/console_state.h"

int ConsoleWindowOp(WindowOp op) {
  console_use();
  switch (op) {
    case WindowOp::Visible: return 1;
    case WindowOp::Fullscreen: return 0;
    default: return 1;
  }
}

int ConsoleWindowMove(int, int, int, int) {
  console_use();
  return 1;
}

void PlatformErrorReport(std::string_view message) {
  int error = errno;
  char text[512];
  int n = std::snprintf(text, sizeof text, "%.*s: (GetLastError: %lu)\n%s\n", static_cast<int>(message.size()),
                        message.data(), static_cast<unsigned long>(error), std::strerror(error));
  if (n > 0) {
    ssize_t ignored = ::write(STDERR_FILENO, text, std::min(static_cast<size_t>(n), sizeof text - 1));
    (void)ignored;
  }
}
