// How `quarn` names the error a script ended with: its message and the line it stopped at.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interp/interp.h"

// ::errorMsg without its line end, or the name of the code when there is no message.
std::string describe_script_error(Interp* interp, ReturnCode code);

// 1-based line of the byte at `offset` in `text` (offsets past the end count as the end).
int line_of_offset(std::string_view text, int64_t offset);
