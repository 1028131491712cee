// Number readers used by the output commands.
// STAND-INS: these follow the shared readers' rules (decimal with wrap, atoi-style 32-bit,
// atof-style float) and are to be replaced by the readers in expr/numbers.h.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace console_numbers {

// Blanks, one optional sign, decimal digits up to the first other character; wraps.
inline int64_t dec_to_int64(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                             text[i] == '\v' || text[i] == '\f'))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  uint64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + static_cast<uint64_t>(text[i] - '0');
  return static_cast<int64_t>(negative ? 0 - value : value);
}

inline int32_t dec_to_int32(std::string_view text) { return static_cast<int32_t>(dec_to_int64(text)); }

// Optional sign, digits with an optional point, optional exponent; nothing else is read.
inline double read_float(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  size_t start = i;
  auto digits = [&] {
    size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool any = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    any = digits() || any;
  }
  if (!any) return 0.0;
  size_t mantissa_end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) i = mantissa_end;
  }
  return std::strtod(std::string(text.substr(start, i - start)).c_str(), nullptr);
}

}  // namespace console_numbers
