// Texts made safe to substitute into a script: backslashes doubled and "$", "[", "]", "{",
// "}" escaped by a backslash (the current directory, a child's captured output).
#pragma once

#include <string>
#include <string_view>

std::string escape_for_script(std::string_view text);
