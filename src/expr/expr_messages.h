// Messages and helpers shared by expr, explain and calc.
#pragma once

#include <string>

#include "interp/interp.h"

inline constexpr const char* kImproperSigns = "%s: Improper combination of + or - in '%s'\r\n";
inline constexpr const char* kDecomposeFailed = "%s: Failed to decompose expression '%s'\r\n";
inline constexpr const char* kRuntimeImproperSigns = "%s: (Runtime) Improper combination of + or - in '%s'\r\n";
inline constexpr const char* kRuntimeDecomposeFailed = "%s: (Runtime) Failed to decompose expression '%s'\r\n";
inline constexpr const char* kExprFailed = "Error found in expr. Check expression arguments";

// The words after the command name joined by blanks; an empty word counts as "{}".
std::string join_expression_words(int argc, const Value* argv);
// Reports a failed precedence pass (rc from aop) for `command`; true when it failed.
bool report_aop_failure(Interp* interp, int rc, const std::string& command, const std::string& text, bool runtime);
