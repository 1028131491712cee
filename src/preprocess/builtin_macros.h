// The six built-in macros (#__LINE__, #__FILE__, #__DATE__, #__TIME__, #__USER__,
// #__HOST__) and the system facts behind them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Length of the built-in macro name (with its "#") that `text` starts with, 0 when none.
size_t builtin_macro_length(std::string_view text);
// Value of the built-in macro `name` (with its "#", any case); nothing when it is not one.
std::optional<std::string> builtin_macro_value(std::string_view name, long line, std::string_view source_name);
