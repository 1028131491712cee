// The report of a script nested past the evaluator's bound.
#pragma once

#include <string>

inline const std::string kTooDeep = "eval: Nesting too deep (more than 20000 levels) \r\n";
