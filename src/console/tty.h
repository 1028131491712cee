// The terminal device behind the console: its size, raw keyboard mode, reading and
// writing bytes, and the restore that every way out of the process runs (normal exit,
// ConsoleRestore, SIGINT/SIGTERM/SIGHUP and fatal signals).
#pragma once

#include <string>
#include <string_view>

#include "console/input_status.h"

namespace tty {

// What the exit paths must undo.
enum RestoreFlag : unsigned {
  kRestoreColours = 1,  // colours were set on ordinary lines
  kRestoreScreen = 2,   // full-screen mode: alternate screen, cursor, autowrap
  kRestoreTitle = 4,    // a title was pushed on the terminal's title stack
  kRestoreRaw = 8,      // standard input is in raw mode
  kRestoreSize = 16,    // the window was asked to take another size
  kRestoreCodePage = 32,  // the console's code pages were set (Windows)
};

bool is_terminal(int fd);
// Standard input, output and error pass bytes unchanged (Windows' C library would otherwise
// translate line ends); nothing to do elsewhere.
void binary_streams();
// Size of the terminal on standard output (or input); false when there is none.
bool size(int& columns, int& rows);
// Writes every byte to standard output (after flushing the C stream); false on failure.
bool write_all(std::string_view bytes);

// Standard input in raw mode: keys one at a time, no echo, Ctrl-Z and Ctrl-S as keys,
// Ctrl-C still a signal. False when standard input is not a terminal.
bool enter_raw_mode();
// Around a child program: standard input back in the mode it had before raw mode (still
// marked for the exit restore), then raw again; nothing when raw mode is off.
void suspend_raw_mode();
void resume_raw_mode();

// Marks what must be undone; the first call installs the exit and signal handlers.
void need_restore(unsigned flags);
// Remembers the window's size before a resize request, to ask for it back on the way out
// (the first size remembered is kept).
void remember_size(int columns, int rows);
// Undoes everything marked, now (the sequence is written only when something is marked).
void restore();
unsigned restore_flags();

// Watches for window size changes; true once after each change.
void watch_resize();
bool take_resized();

// Waits up to timeout_ms (-1: no limit) for standard input and appends what is there.
InputStatus read(std::string& out, int timeout_ms);

}  // namespace tty
