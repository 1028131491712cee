// Integer stream handles of files opened by scripts, as other commands see them.
#pragma once

#include <cstdint>
#include <cstdio>

struct Interp;

// The open C-library stream behind a handle of the interpreter, or null when the handle is
// not open there.
std::FILE* quarnStreamFromHandle(Interp* interp, int64_t handle);
// The same for the current interpreter.
std::FILE* quarnStreamFromHandle(int64_t handle);
