// Character classes of number texts (ASCII only; bytes above 127 are never digits or blanks).
#pragma once

#include <cstddef>
#include <string_view>

inline bool is_dec_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_hex_digit(char c) { return is_dec_digit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }
inline int hex_digit_value(char c) { return is_dec_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }
inline bool is_alpha(char c) { return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }
// Characters of an operand name or number: letters, digits, '$', '.', ':' and '_'.
inline bool is_operand_char(char c) {
  return is_alpha(c) || is_dec_digit(c) || c == '$' || c == '.' || c == ':' || c == '_';
}
// c is one of the characters of set (never the terminating zero).
inline bool in_set(char c, const char* set) {
  for (; *set; ++set)
    if (*set == c) return true;
  return false;
}
inline bool is_space_or_tab(char c) { return c == ' ' || c == '\t'; }
// C white space: blank, tab, line feed, vertical tab, form feed, carriage return.
inline bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// The index of the first byte from i on that is not a blank or tab.
inline size_t skip_blanks(std::string_view t, size_t i = 0) {
  while (i < t.size() && is_space_or_tab(t[i])) ++i;
  return i;
}
