// The formatting engine of `format` and `printf`: C-style specifiers over text values.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "interp/value.h"

// Formats `format` with `values` (applying the escape option first). With no values at
// all the format text itself is the value of its first specifier. Specifiers without a
// value are dropped; a "%" followed by the end, a blank or a tab ends the output there.
// Throws FormatTooLong once the text passes kMaxTextBytes (support/limits.h). The format
// text is read once and its reading kept with the value.
struct FormatTooLong {
  size_t size;  // bytes reached when formatting stopped
};
std::string quarn_format(const Value& format, std::span<const Value> values);
