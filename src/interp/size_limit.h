// The one check of a requested count against a ceiling of support/limits.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "support/limits.h"

struct Interp;

// True when `count` items of `unit` bytes (or elements) stay within `ceiling`. Otherwise
// reports the size asked for (count × unit, not the count) with `format` (command, size,
// ceiling) and returns false.
bool check_size_limit(Interp* interp, std::string_view command, int64_t count, int64_t unit, int64_t ceiling,
                      const char* format = kMsgSizeLimit);
