// The expression rewriting pass: bracketed or braced `expr` and `calc` groups of the
// scanned text are rewritten with the precedence pass and the prefix decomposition.
#pragma once

#include <string>

struct MppContext;

// Rewrites `text` in place; 0 on success, else a negative MppCode after the report.
int rewrite_expressions(std::string& text, MppContext& context);
