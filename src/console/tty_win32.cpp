// Console device access on Windows: the console's size, its input mode, reading key events
// and writing bytes. The state found at first use (input mode, colours, cursor, title,
// buffer size, code pages) is put back by restore, which the normal exit and Ctrl-C/Ctrl-Break run.
#include "console/tty.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "console/recording.h"

namespace tty {
namespace {

// These are the RestoreFlag bits marked by need_restore. restore and on_control both take them
// with exchange(0), so each marked change is undone once even if both run.
std::atomic<unsigned> flags{0};
bool handlers_installed = false;
// Set by the first save_state, so the console state is captured once, before the first change that
// need_restore announces.
bool saved = false;
DWORD saved_input_mode = 0;
DWORD raw_input_mode = 0;
// These defaults stay in place when the matching query in save_state fails.
WORD saved_attributes = 7;
CONSOLE_CURSOR_INFO saved_cursor{25, TRUE};
char saved_title[1024] = {};
// A buffer width of 0 means the size was never read, and undo then skips the size restore; a saved
// output code page of 0 skips the code-page restore in the same way.
COORD saved_buffer{0, 0};
SMALL_RECT saved_window{0, 0, 0, 0};
UINT saved_output_code_page = 0;
UINT saved_input_code_page = 0;
// The baseline size for take_resized, set by watch_resize and again after each change is found.
int last_columns = 0;
int last_rows = 0;

HANDLE output() { return GetStdHandle(STD_OUTPUT_HANDLE); }
HANDLE input() { return GetStdHandle(STD_INPUT_HANDLE); }

// What the console looked like before the program changed it (taken once).
void save_state() {
  if (saved) return;
  saved = true;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(output(), &info)) {
    saved_attributes = info.wAttributes;
    saved_buffer = info.dwSize;
    saved_window = info.srWindow;
  }
  GetConsoleCursorInfo(output(), &saved_cursor);
  GetConsoleTitleA(saved_title, sizeof saved_title);
  GetConsoleMode(input(), &saved_input_mode);
  saved_output_code_page = GetConsoleOutputCP();
  saved_input_code_page = GetConsoleCP();
}

void undo(unsigned f) {
  HANDLE out = output();
  // Attributes are put back for either flag, but the cursor only for full-screen mode.
  if (f & (kRestoreColours | kRestoreScreen)) SetConsoleTextAttribute(out, saved_attributes);
  if (f & kRestoreScreen) SetConsoleCursorInfo(out, &saved_cursor);
  if (f & kRestoreTitle) SetConsoleTitleA(saved_title);
  if ((f & kRestoreSize) && saved_buffer.X > 0) {
    SetConsoleScreenBufferSize(out, saved_buffer);
    SetConsoleWindowInfo(out, TRUE, &saved_window);
  }
  if (f & kRestoreRaw) SetConsoleMode(input(), saved_input_mode);
  if ((f & kRestoreCodePage) && saved_output_code_page) {
    SetConsoleOutputCP(saved_output_code_page);
    SetConsoleCP(saved_input_code_page);
  }
}

// Ctrl-C and Ctrl-Break end the process as before, after the console is put back.
BOOL WINAPI on_control(DWORD type) {
  // Returning FALSE passes the event to the next handler, which by default ends the process.
  if (type == CTRL_C_EVENT || type == CTRL_BREAK_EVENT || type == CTRL_CLOSE_EVENT) undo(flags.exchange(0));
  return FALSE;
}

void install_handlers() {
  if (handlers_installed) return;
  handlers_installed = true;
  std::atexit(restore);
  SetConsoleCtrlHandler(on_control, TRUE);
}

// Encodes a single UTF-16 code unit in one to three bytes. For example, 0xE9 is below 0x800, so it
// gives 0xC3 0xA9.
void append_utf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

struct VirtualKey {
  WORD key;
  const char* sequence;
};
// Keys without a character, as the sequences a terminal sends for them (the key decoder
// turns them into the console's key codes).
constexpr VirtualKey kVirtualKeys[] = {
    {VK_UP, "\x1b[A"},     {VK_DOWN, "\x1b[B"},   {VK_RIGHT, "\x1b[C"},  {VK_LEFT, "\x1b[D"},
    {VK_HOME, "\x1b[H"},   {VK_END, "\x1b[F"},    {VK_INSERT, "\x1b[2~"}, {VK_DELETE, "\x1b[3~"},
    {VK_PRIOR, "\x1b[5~"}, {VK_NEXT, "\x1b[6~"},  {VK_F1, "\x1bOP"},     {VK_F2, "\x1bOQ"},
    {VK_F3, "\x1bOR"},     {VK_F4, "\x1bOS"},     {VK_F5, "\x1b[15~"},   {VK_F6, "\x1b[17~"},
    {VK_F7, "\x1b[18~"},   {VK_F8, "\x1b[19~"},   {VK_F9, "\x1b[20~"},   {VK_F10, "\x1b[21~"},
};

void append_key(std::string& out, const KEY_EVENT_RECORD& key) {
  // Key releases add nothing, and a held key's repeat count produces that many copies.
  if (!key.bKeyDown) return;
  // The table is checked before the character, so these keys always send their sequence.
  for (const VirtualKey& v : kVirtualKeys)
    if (v.key == key.wVirtualKeyCode) {
      for (WORD i = 0; i < key.wRepeatCount; ++i) out += v.sequence;
      return;
    }
  unsigned code = key.uChar.UnicodeChar;
  if (code == 0) return;  // a shift key or another key without a character
  for (WORD i = 0; i < key.wRepeatCount; ++i) append_utf8(out, code);
}

// Console input: key events as bytes, waiting up to timeout_ms.
InputStatus read_console(HANDLE in, std::string& out, int timeout_ms) {
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    // The wait is whatever remains of timeout_ms: with 100 ms and 30 already spent it waits 70,
    // and -1 waits with no limit.
    DWORD wait = INFINITE;
    if (timeout_ms >= 0) {
      ULONGLONG spent = GetTickCount64() - start;
      wait = spent >= static_cast<ULONGLONG>(timeout_ms) ? 0 : static_cast<DWORD>(timeout_ms - spent);
    }
    DWORD r = WaitForSingleObject(in, wait);
    if (r == WAIT_TIMEOUT) return InputStatus::Timeout;
    if (r != WAIT_OBJECT_0) return InputStatus::End;
    INPUT_RECORD records[32];
    DWORD count = 0;
    if (!ReadConsoleInputW(in, records, 32, &count)) return InputStatus::End;
    // Records that add no bytes (key releases, mouse, focus or size events) do not return Data.
    // The loop then waits again with the time left, and once no time is left it reports Timeout.
    size_t before = out.size();
    for (DWORD i = 0; i < count; ++i)
      if (records[i].EventType == KEY_EVENT) append_key(out, records[i].Event.KeyEvent);
    if (out.size() > before) return InputStatus::Data;
    if (wait == 0) return InputStatus::Timeout;
  }
}

// A pipe or a file: a pipe is polled for data until the time is up; a file is read.
InputStatus read_stream(HANDLE in, std::string& out, int timeout_ms) {
  // Only a pipe honours the timeout, checked every 10 ms. A file or any other handle goes straight
  // to a ReadFile that may block.
  if (GetFileType(in) == FILE_TYPE_PIPE) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
      DWORD available = 0;
      if (!PeekNamedPipe(in, nullptr, 0, nullptr, &available, nullptr)) return InputStatus::End;
      if (available > 0) break;
      if (timeout_ms >= 0 && GetTickCount64() - start >= static_cast<ULONGLONG>(timeout_ms)) return InputStatus::Timeout;
      Sleep(10);
    }
  }
  char buffer[256];
  DWORD n = 0;
  // A failed read, or one that returns zero bytes at the end of a file or a closed pipe, reports
  // End.
  if (ReadFile(in, buffer, sizeof buffer, &n, nullptr) && n > 0) {
    out.append(buffer, n);
    return InputStatus::Data;
  }
  return InputStatus::End;
}
}  // namespace

void binary_streams() {
  for (int fd : {0, 1, 2}) _setmode(fd, _O_BINARY);
}

bool is_terminal(int fd) {
  DWORD mode = 0;
  // 0 means input, 2 means error and any other number means output. A missing handle, or one that
  // is not a console, is not a terminal.
  HANDLE h = GetStdHandle(fd == 0 ? STD_INPUT_HANDLE : fd == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  return h != INVALID_HANDLE_VALUE && h != nullptr && GetConsoleMode(h, &mode);
}

bool size(int& columns, int& rows) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(output(), &info)) return false;
  // This measures the visible window, not the whole buffer. Its edges are inclusive, so Left 0 and
  // Right 79 give 80 columns.
  columns = info.srWindow.Right - info.srWindow.Left + 1;
  rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  return columns > 0 && rows > 0;
}

bool write_all(std::string_view bytes) {
  // Flushing first keeps earlier C stream output ahead of these bytes. The recording gets the
  // bytes before any write, so it holds them even if the write fails.
  std::fflush(stdout);
  RecordingWrite(bytes);
  HANDLE out = output();
  while (!bytes.empty()) {
    DWORD n = 0;
    // Each WriteFile sends at most 1 MiB, and a partial write continues from the first byte not
    // yet written.
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
    if (!WriteFile(out, bytes.data(), chunk, &n, nullptr) || n == 0) return false;
    bytes.remove_prefix(n);
  }
  return true;
}

bool enter_raw_mode() {
  if (flags.load() & kRestoreRaw) return true;
  if (!is_terminal(0)) return false;
  // need_restore must come first, because its save_state fills saved_input_mode, which raw mode is
  // built from. Only line input and echo are cleared; every other input flag keeps its saved
  // value.
  need_restore(kRestoreRaw);
  raw_input_mode = saved_input_mode & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);
  return SetConsoleMode(input(), raw_input_mode) != 0;
}

void suspend_raw_mode() {
  if (flags.load() & kRestoreRaw) SetConsoleMode(input(), saved_input_mode);
}

void resume_raw_mode() {
  if (flags.load() & kRestoreRaw) SetConsoleMode(input(), raw_input_mode);
}

void need_restore(unsigned f) {
  save_state();
  install_handlers();
  flags.fetch_or(f);
}

// The arguments are not used. The size put back is the buffer and window captured by save_state,
// which runs here if it has not run already.
void remember_size(int, int) { need_restore(kRestoreSize); }

void restore() {
  std::fflush(stdout);
  undo(flags.exchange(0));
}

unsigned restore_flags() { return flags.load(); }

// No change notification is used; instead, take_resized compares the current window size with this
// baseline on each call.
void watch_resize() { size(last_columns, last_rows); }

bool take_resized() {
  int columns = 0, rows = 0;
  // A failed size query counts as no change.
  if (!size(columns, rows) || (columns == last_columns && rows == last_rows)) return false;
  last_columns = columns;
  last_rows = rows;
  return true;
}

InputStatus read(std::string& out, int timeout_ms) {
  HANDLE in = input();
  DWORD mode = 0;
  if (in == INVALID_HANDLE_VALUE || in == nullptr) return InputStatus::End;
  // A console handle yields key events, and anything else, such as a pipe or a file, is read as
  // raw bytes.
  if (GetConsoleMode(in, &mode)) return read_console(in, out, timeout_ms);
  return read_stream(in, out, timeout_ms);
}

}  // namespace tty
