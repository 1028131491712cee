// The exit code a script asked for. `exit` (and `die`, which asks for 0) records it
// before RC_EXIT travels out of every evaluation; the program that ran the script reads
// it once evaluation has returned, restores the terminal and ends with it.
#pragma once

#include <optional>

extern std::optional<int> quarn_exit_code;  // empty: no exit was requested
