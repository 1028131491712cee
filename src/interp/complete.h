// Whether a text entered line by line is a whole script yet (the shell's continuation lines,
// `info complete`).
#pragma once

#include <string_view>

// True when every brace, bracket and double quote opened in `text` is closed again
// (a backslash escapes the next character; a trailing backslash continues the line).
bool command_is_complete(std::string_view text);
