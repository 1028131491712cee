// Integer stream handles of files opened by scripts, as other commands see them.
#pragma once

#include <cstdint>
#include <cstdio>

// The open C-library stream behind a handle, or null when the handle is not open.
std::FILE* quarnStreamFromHandle(int64_t handle);
