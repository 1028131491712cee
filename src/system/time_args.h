// Argument readers shared by the time and system commands; each reports its own error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "interp/interp.h"

// An optional "-", then 1 to 18 digits; otherwise "%s: expected integer but got '%s'".
bool read_whole(Interp* interp, std::string_view command, const Value& word, int64_t& out);
// A decimal number with at most one point; otherwise "%s: expected number but got '%s'".
bool read_real(Interp* interp, std::string_view command, const Value& word, double& out);
// 1/0, true/false, yes/no, on/off (any case); otherwise "%s: expected boolean value but got '%s'".
bool read_boolean(Interp* interp, std::string_view command, const Value& word, bool& out);

// The options "-format F" and "-gmt BOOL" (as many words as `allowed` names, in pairs).
struct TimeOptions {
  std::optional<std::string> format;
  bool gmt = false;
};
enum class TimeOption { GmtOnly, FormatAndGmt };
// Reads argv[from..] as option pairs; false after reporting an unknown option or a bad value.
bool read_time_options(Interp* interp, int argc, Value* argv, int from, TimeOption allowed, TimeOptions& out);

ReturnCode set_integer_result(Interp* interp, int64_t value);
ReturnCode set_real_result(Interp* interp, double value);
