// Character classes of number texts (ASCII only; bytes above 127 are never digits or blanks).
#pragma once

inline bool is_dec_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_hex_digit(char c) { return is_dec_digit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }
inline int hex_digit_value(char c) { return is_dec_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }
inline bool is_space_or_tab(char c) { return c == ' ' || c == '\t'; }
// C white space: blank, tab, line feed, vertical tab, form feed, carriage return.
inline bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
