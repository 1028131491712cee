// The macro preprocessor: a text pass over a script before it is evaluated.
#pragma once

#include <string>

struct Interp;

// Rewrites `text` in place. `source_name` names the script in diagnostics ("" for the
// embedded one). Returns a positive value on success; zero or less after it has
// printed its own diagnostic.
int quarnPreprocess(Interp* interp, std::string& text, const char* source_name, bool flag1, bool flag2);
