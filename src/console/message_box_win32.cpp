// MessageBoxA over the console window; without a window (a console under a terminal) the
// console draws its own box.
#include <windows.h>

#include <string>

#include "console/platform.h"

int PlatformMessageBox(std::string_view text, std::string_view title, int64_t flags) {
  HWND window = GetConsoleWindow();
  if (!window) return 0;
  return MessageBoxA(window, std::string(text).c_str(), std::string(title).c_str(), static_cast<UINT>(flags) | MB_SETFOREGROUND);
}
