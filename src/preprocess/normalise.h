// Number-literal pass run over a script before evaluation: hexadecimal, binary and
// octal integer literals outside double quotes become decimal text.
#pragma once

#include <string>
#include <string_view>

// Returns the script with its prefixed literals written in decimal.
std::string normalise_number_literals(std::string_view script);
