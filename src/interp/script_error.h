// How `quarn` names the error a script ended with: its message and the line it stopped at.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interp/interp.h"

// The whole text of the last error, for reports off the console: ::errorMsg, or the fuller
// text a reporter kept with it (quarnKeepErrorText); without the line-number prefix of the
// evaluator's messages ("(84) eval: ..."), line ends as "\n", none at the end. The name of
// the code when there is no message.
std::string script_error_text(Interp* interp, ReturnCode code);
// The same on one line: line ends as blanks.
std::string describe_script_error(Interp* interp, ReturnCode code);

// Keeps `text` as the whole text of the error ::errorMsg now holds (a reporter that wrote
// part of its message straight to the console, or stored a general one).
void quarnKeepErrorText(Interp* interp, std::string text);

// 1-based line of the byte at `offset` in `text` (offsets past the end count as the end).
int line_of_offset(std::string_view text, int64_t offset);
