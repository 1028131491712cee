// The value a script hands to `exit`: the interpreter program ends with it as its
// exit code when the script's evaluation returns the exit code.
#pragma once

#include <optional>
#include <string_view>

// Records the value given to `exit`; `exit` without a value records "" (the latest call
// wins, so an earlier value caught by `catch` does not linger).
void quarnRequestExit(std::string_view value);
void quarnClearExitRequest();
// The recorded value as a process exit code when it is a decimal integer, else nothing.
std::optional<int> quarnRequestedExitCode();
