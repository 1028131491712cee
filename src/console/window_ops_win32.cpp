// Window operations on the console window (user32) and the platform-error report.
#include <windows.h>

#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/console_state.h"

namespace {
HWND console_window() { return GetConsoleWindow(); }

// Puts the window in the middle of the desktop, keeping its size.
int centre(HWND window) {
  RECT desk, own;
  if (!GetWindowRect(GetDesktopWindow(), &desk) || !GetWindowRect(window, &own)) return 0;
  int width = own.right - own.left, height = own.bottom - own.top;
  int x = (desk.right - desk.left - width) / 2, y = (desk.bottom - desk.top - height) / 2;
  return MoveWindow(window, x, y, width, height, TRUE) ? 1 : 0;
}

int set_borders(HWND window, bool on) {
  LONG style = GetWindowLongA(window, GWL_STYLE);
  const LONG frame = WS_CAPTION | WS_THICKFRAME;
  style = on ? (style | frame) : (style & ~frame);
  SetWindowLongA(window, GWL_STYLE, style);
  return SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED) ? 1 : 0;
}
}  // namespace

int ConsoleWindowOp(WindowOp op) {
  console_use();
  HWND window = console_window();
  // Without a window (a console without one, as under a terminal) the answers are those of
  // a window that is there and cannot change.
  if (!window) return op == WindowOp::Fullscreen ? 0 : 1;
  switch (op) {
    case WindowOp::Hide: ShowWindow(window, SW_HIDE); return 1;
    case WindowOp::Show: ShowWindow(window, SW_SHOW); return 1;
    case WindowOp::Visible: return IsWindowVisible(window) ? 1 : 0;
    case WindowOp::Focus: return SetFocus(window) ? 1 : 0;
    case WindowOp::Maximize: ShowWindow(window, SW_MAXIMIZE); return 1;
    case WindowOp::Minimize: ShowWindow(window, SW_MINIMIZE); return 1;
    case WindowOp::Fullscreen: return 0;
    case WindowOp::Center: return centre(window);
    case WindowOp::NoBorders: return set_borders(window, false);
    case WindowOp::Borders: return set_borders(window, true);
  }
  return 1;
}

int ConsoleWindowMove(int x, int y, int width, int height) {
  console_use();
  HWND window = console_window();
  if (!window) return 1;
  return MoveWindow(window, x, y, width, height, TRUE) ? 1 : 0;
}

void PlatformErrorReport(std::string_view message) {
  DWORD error = GetLastError();
  char reason[256] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, reason, sizeof reason, nullptr);
  std::fprintf(stderr, "%.*s: (GetLastError: %lu)\n%s\n", static_cast<int>(message.size()), message.data(),
               static_cast<unsigned long>(error), reason);
  std::fflush(stderr);
}
