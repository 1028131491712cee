// The simulation program's help screen ("/?").
#pragma once

#include <string>
#include <vector>

// The 54 lines of the help screen; the first is the title bar.
const std::vector<std::string>& help_lines();
// Shows the help screen in the paged viewer, then puts the console title back.
void show_help_screen();
