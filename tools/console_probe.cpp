// Test-only program for the terminal back end: goes full-screen, draws a marker line with
// its process id and the window size, then shows the keys read until ESC (or a signal ends
// it). The key r restores the terminal at once and then waits for a signal.
// Usage: console_probe [COLUMNS ROWS]   (asks for that screen size first)
//        console_probe --lines          (only writes two coloured lines and ends)
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/console.h"
#include "console/platform.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--lines") == 0) {
    SetTextAttribute(0x0E);
    ConsolePrintf("plain line \x04\r\n");
    ResetTextAttribute();
    ConsolePrintf("second\r\n");
    return 0;
  }
  if (argc == 3) SetScreenSize(std::atoi(argv[1]), std::atoi(argv[2]));
  SetConsoleTitleText("probe");
  ClearScreen(' ', 0x07);
  HideCursor();
  GotoXY(3, 2);
  SetTextAttribute(0x1E);
  ConsolePrintf("PROBE READY pid %d \x04", static_cast<int>(getpid()));
  ResetTextAttribute();
  int shown_w = 0, shown_h = 0;
  for (;;) {
    if (WindowWidth() != shown_w || WindowHeight() != shown_h) {
      shown_w = WindowWidth();
      shown_h = WindowHeight();
      GotoXY(3, 4);
      ConsolePrintf("size %dx%d   ", shown_w, shown_h);
    }
    if (!KeyWaiting()) {
      PlatformSleep(20);
      continue;
    }
    int key = ReadKey();
    if (key == 27) return 0;
    if (key == 'r') {
      ConsoleRestore();
      for (;;) pause();
    }
    GotoXY(3, 5);
    ConsolePrintf("key %d   ", key);
  }
}
