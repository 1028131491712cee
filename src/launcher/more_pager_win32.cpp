// The pager's console on Windows: its window's rows, one key through _kbhit/_getch.
#include <windows.h>
#include <conio.h>
#include <io.h>

#include <cstdio>

#include "interp/nesting.h"
#include "launcher/more_pager_keys.h"

namespace {
constexpr int kPollMs = 50;
}  // namespace

int PagerTerminalRows() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!_isatty(_fileno(stdin)) || !GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return 0;
  return info.srWindow.Bottom - info.srWindow.Top + 1;
}

bool PagerWaitGoOn() {
  // Ctrl-C raises the shell's flag, perhaps on another thread: the wait looks at it in steps
  while (!quarn_interrupted && !_kbhit()) Sleep(kPollMs);
  if (quarn_interrupted) return false;
  int key = _getch();
  if (key == 0 || key == 0xE0) _getch();  // an extended key's scan code
  return key != 'q' && key != 'Q' && key != 3;
}
