// Whole-text wildcard match: "*" any run (none included), "?" any one character.
#pragma once

#include <string_view>

bool wildcard_match(std::string_view text, std::string_view pattern, bool nocase);
