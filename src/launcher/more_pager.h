// Output of `help` in the interactive shell: a screenful at a time when it is longer than
// the terminal, with a "more" prompt between (any key goes on, q stops).
#pragma once

#include <string>
#include <vector>

void PageLines(const std::vector<std::string>& lines);
