// The terminal for programs that stay in line mode (the shell's pager): its rows and one key
// press read directly, since the console's own key reader switches to full screen.
#pragma once

#include <csignal>

// The rows of the terminal on standard output; 0 when input or output is not a terminal.
int LineModeTerminalRows();
// Waits for one key press without echo, looking at `stop` (raised by a signal handler,
// perhaps on another thread) every 50 ms: the key's first byte, or -1 when stopped or when
// input has ended.
int LineModeKey(const volatile std::sig_atomic_t& stop);
