// Start-up variables published before the script runs (argv, argc, env, constants).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Interp;

// `vector` element 0 is the interpreter name placeholder, element 1 the program path.
void quarnSetStartupVars(Interp* interp, const std::vector<std::string>& vector);

// Text made safe for script substitution: backslashes doubled, "$[]{}" preceded by a backslash.
std::string escape_script_text(std::string_view text);
// The full path of the running program file, "" when it cannot be found.
std::string quarnProgramPath();
// Build stamp from __DATE__ ("May  1 2022") and __TIME__: "2022/May/01@23:08:33".
std::string format_build_date(const char* date, const char* time);
