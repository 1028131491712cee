// One hostile-input run as `quarn FILE` does it (preparation, then evaluation) on the
// headless console and virtual clock, shared by the fuzz target and its replay tests.
#pragma once

#include <cstdint>
#include <string_view>

// Evaluation steps one run may spend: endless loops end when they are used up.
inline constexpr int64_t kFuzzStepBudget = 20000;

// Prepares and evaluates `script` in a fresh interpreter on a large-stack thread, with
// commands that reach outside the process removed. Returns the evaluation's code, or -1
// when preparation refused the script.
int FuzzRunScript(std::string_view script);
