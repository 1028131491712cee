// The value a script hands to `exit`: the interpreter program ends with it as its
// exit code when the script's evaluation returns the exit code.
#pragma once

#include <optional>
#include <string_view>

// Records the value given to `exit` (the latest call wins).
void quarnRequestExit(std::string_view value);
void quarnClearExitRequest();
// The recorded value as a process exit code when it is a decimal integer, else nothing.
std::optional<int> quarnRequestedExitCode();
