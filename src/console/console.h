// The console layer: the only code that talks to the terminal. Every operation works on
// one screen model (cells of character byte + attribute, cursor, attribute, title) that a
// back end mirrors: the terminal (ECMA-48 + UTF-8 glyphs), headless (tests) or plain bytes.
// Coordinates taken and returned here are 1-based as scripts see them unless stated.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/format_check.h"

// ---------------------------------------------------------------- back end selection
enum class ConsoleBackend { Auto, Terminal, Headless, Plain };
// Chooses the back end before first use (Auto: terminal when stdout is a tty, else plain).
// Headless starts with a columns x rows model and reads keys from ConsoleFeedKeys. The
// terminal writes ordinary lines until the first call that addresses the screen (GotoXY,
// ClearScreen, cursor, scrolling, read-back...) or reads keys, then goes full-screen.
void ConsoleSelectBackend(ConsoleBackend backend, int columns = 80, int rows = 30);
ConsoleBackend ConsoleActiveBackend();
// Restores the terminal (main screen, cursor, colours, cooked mode); safe to call twice.
void ConsoleRestore();

// Test hooks: keys for the headless back end, and the raw byte stream written so far
// (every byte that went through SafeWriteFile / ClearToEol, for byte-exact script tests).
// Fed keys are key codes as ReadKey gives them ("\xE0\x51" is PgDn, "\x1b" ESC); they
// arrive one key press at a time, each when the program looks for a key and finds none
// waiting, so discarding waiting keys never drops keys a test fed for later prompts.
// Once the fed keys are used up, waits for a key end and ReadKey gives 27 (ESC).
void ConsoleFeedKeys(std::string_view keys);
// Returns and clears the bytes written to the headless console since the last call (at most
// the last few MiB); other consoles keep no copy.
std::string ConsoleTakeOutput();

// ---------------------------------------------------------------- screen model read-back
struct ScreenCell {
  unsigned char ch = ' ';
  uint16_t attr = 7;
  bool operator==(const ScreenCell&) const = default;
};
int ScreenColumns();  // buffer size
int ScreenRows();
ScreenCell ScreenCellAt(int column, int row);  // 1-based; outside gives a blank, attr 7
std::string ScreenRowText(int row);            // 1-based row, all columns
std::string ConsoleTitle();
bool CursorVisible();
int CursorSize();

// ---------------------------------------------------------------- operations
bool ConsoleOpen(bool force = false);
void ConsoleClose();
bool ConsoleIsOpen();
bool SafeWriteFile(std::string_view text);
int ConsolePrintf(const char* format, ...) QUARN_FORMAT_CHECK(1, 2);
void SetTextAttribute(int attribute);
int GetTextAttribute();
void SetForeground(int colour);
void SetBackground(int background);
void ResetTextAttribute();
void ClearScreen(int ch = ' ', int attribute = -1);
void GotoXY(int column, int row);
int WhereX();
int WhereY();
int WindowWidth();
int WindowHeight();
struct TextInfo {
  unsigned char winleft, wintop, winright, winbottom;
  unsigned char attribute, normattr, currmode;
  unsigned char screenheight, screenwidth;
  unsigned char curx, cury;
};
bool GetTextInfo(TextInfo& info);
void ClearToEol(int fill = 0);
void HideCursor();
void ShowCursor();
bool SetBufferSize(int columns, int rows);
void SetScreenSize(int columns, int rows);
void ScrollRegion(int x, int y, int w, int h, int n);
std::string ReadScreenText(bool line_breaks);
std::vector<uint16_t> ReadScreenAttributes();
int WriteScreenAttributes(const uint16_t* attributes, int count);
void SetConsoleTitleText(std::string_view title);
void ResetConsoleTitle();
void ConsoleFlush();
// Around a child program that shares the terminal: ConsoleSuspend puts it in normal mode
// (main screen, cursor, colours, cooked keys) and saves the window title, showing `title`
// meanwhile when given; ConsoleResume sets raw mode and the full screen back, redraws the
// screen and restores the title. Nothing happens without a terminal.
void ConsoleSuspend(std::string_view title = {});
void ConsoleResume();

// Window operations: what a terminal allows; they return what scripts may rely on.
enum class WindowOp { Hide, Show, Visible, Focus, Maximize, Minimize, Fullscreen, Center, NoBorders, Borders };
int ConsoleWindowOp(WindowOp op);
int ConsoleWindowMove(int x, int y, int width, int height);

// ---------------------------------------------------------------- keyboard
inline constexpr int kKeyEscape = 27;  // the key code of ESC
bool KeyWaiting();
int ReadKey();  // blocks; extended keys give 0 or 224 first, then their scan code; 27 once input has ended
int WaitKeyPrompt(std::string_view prompt);
// Drops every key already waiting.
void DiscardWaitingKeys();
// Waits until a key is waiting, checking every poll_ms; false when no key can come any
// more (headless keys used up, standard input closed). Use it for every blocking key wait.
bool WaitForKey(int poll_ms);

// ---------------------------------------------------------------- colours, viewer
int ColourFromName(std::string_view name);
int BackColourFromName(std::string_view name);
// Shows lines with paging; returns the last key (27 after ESC), 0 for no lines (and without
// paging). With a highlighter, every line but the title is written through it (it writes
// the line's text; the viewer adds the line end).
using LineHighlighter = std::function<void(std::string_view line)>;
int PagedView(const std::vector<std::string>& lines, int title_attribute, bool paging, bool title,
              const LineHighlighter& highlight = {});

// A modal message box over the screen, put back afterwards: the number of the button chosen
// (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No, 10 Try again, 11 Continue). The
// low four bits of flags pick the button set, bits 8-11 the default button.
int ConsoleMessageBox(std::string_view text, std::string_view title, int64_t flags);

// ---------------------------------------------------------------- platform error report
// Reports a failed console operation on standard error with the system's error number.
void PlatformErrorReport(std::string_view message);
