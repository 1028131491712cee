// Placeholder console layer: plain bytes to standard output plus a capture for tests.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>

#include "console/console.h"

namespace {
// Every byte SafeWriteFile writes, kept until ConsoleTakeOutput takes it.
std::string captured;
// Foreground in the low four bits and background in the next four; 7 is the starting and reset
// value.
int attribute = 7;
}  // namespace

void ConsoleSelectBackend(ConsoleBackend, int, int) {}
ConsoleBackend ConsoleActiveBackend() { return ConsoleBackend::Plain; }
void ConsoleRestore() {}
void ConsoleFeedKeys(std::string_view) {}
std::string ConsoleTakeOutput() { return std::exchange(captured, {}); }
int ScreenColumns() { return 80; }
int ScreenRows() { return 30; }
ScreenCell ScreenCellAt(int, int) { return {}; }
std::string ScreenRowText(int) { return std::string(80, ' '); }
std::string ConsoleTitle() { return {}; }
bool CursorVisible() { return true; }
int CursorSize() { return 25; }
bool ConsoleOpen(bool) { return true; }
void ConsoleClose() {}
// Text is captured before the write, so the capture holds it even when the write fails; a partial
// write still counts as success.
bool SafeWriteFile(std::string_view text) {
  captured.append(text);
  return ::write(1, text.data(), text.size()) >= 0;
}
// Output longer than the buffer is cut to sizeof buffer minus 1 bytes, and the return is the count
// actually written, 0 on a formatting error.
int ConsolePrintf(const char* format, ...) {
  char buffer[10204];
  va_list args;
  va_start(args, format);
  int n = vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return 0;
  if (n >= static_cast<int>(sizeof buffer)) n = sizeof buffer - 1;
  SafeWriteFile(std::string_view(buffer, n));
  return n;
}
void SetTextAttribute(int a) { attribute = a; }
int GetTextAttribute() { return attribute; }
// The background bits are kept; c is not masked. Example: attribute 0x17 and SetForeground(0x0E)
// give 0x1E.
void SetForeground(int c) { attribute = c | (attribute & 0xF0); }
// b is taken as already shifted into the background bits. Example: attribute 0x17 and
// SetBackground(0x40) give 0x47.
void SetBackground(int b) { attribute = (b & 0xFF) | (attribute & 0x0F); }
void ResetTextAttribute() { attribute = 7; }
void ClearScreen(int, int) {}
void GotoXY(int, int) {}
int WhereX() { return 1; }
int WhereY() { return 1; }
int WindowWidth() { return 80; }
int WindowHeight() { return 30; }
bool GetTextInfo(TextInfo&) { return false; }
void ClearToEol(int) {}
void HideCursor() {}
void ShowCursor() {}
bool SetBufferSize(int, int) { return false; }
void SetScreenSize(int, int) {}
void ScrollRegion(int, int, int, int, int) {}
std::string ReadScreenText(bool) { return {}; }
std::vector<uint16_t> ReadScreenAttributes() { return {}; }
int WriteScreenAttributes(const uint16_t*, int) { return 0; }
void SetConsoleTitleText(std::string_view) {}
void ResetConsoleTitle() {}
void ConsoleFlush() {}
int ConsoleWindowOp(WindowOp) { return 0; }
int ConsoleWindowMove(int, int, int, int) { return 0; }
bool KeyWaiting() { return false; }
// Every read and prompt answers ESC.
int ReadKey() { return 27; }
int WaitKeyPrompt(std::string_view) { return 27; }
int ColourFromName(std::string_view) { return 7; }
int BackColourFromName(std::string_view) { return 0x70; }
int PagedView(const std::vector<std::string>&, int, bool, bool) { return 0; }
void PlatformErrorReport(std::string_view) {}
