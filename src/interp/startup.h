// Start-up variables published before the script runs (argv, argc, env, constants).
#pragma once

#include <string>
#include <vector>

struct Interp;

// `vector` element 0 is the interpreter name placeholder, element 1 the program path.
void quarnSetStartupVars(Interp* interp, const std::vector<std::string>& vector);
