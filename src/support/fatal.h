// The one way the process ends on internal misuse: a message on standard output, then exit.
#pragma once

#include <string_view>

// Prints message (when not empty) through the console and ends the process with code.
[[noreturn]] void fatal_exit(std::string_view message, int code = 0);
