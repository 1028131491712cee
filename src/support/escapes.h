// The "escape" option's rewriting of C-like backslash escapes in output texts.
#pragma once

#include <string>

// \r, \n, \t become CR, LF, TAB; a backslash before any other character gives that
// character; a backslash at the very end stays.
void rewrite_escapes(std::string& text);
