// Line-mode keys on Windows: the window's rows, one key through _kbhit/_getch.
#include <windows.h>
#include <conio.h>
#include <io.h>

#include <cstdio>

#include "console/line_keys.h"

namespace {
constexpr int kPollMs = 50;
}  // namespace

int LineModeTerminalRows() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!_isatty(_fileno(stdin)) || !GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return 0;
  return info.srWindow.Bottom - info.srWindow.Top + 1;
}

int LineModeKey(const volatile std::sig_atomic_t& stop) {
  while (!stop && !_kbhit()) Sleep(kPollMs);
  if (stop) return -1;
  const int key = _getch();
  if (key == 0 || key == 0xE0) _getch();  // an extended key's scan code
  return key;
}
