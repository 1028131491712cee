// Tests of number words shared by the text commands: which texts read as numbers, and
// which of them as doubles.
#pragma once

#include <string_view>

#include "support/number_chars.h"
#include "support/numbers.h"

// Sign, digits with at most one point (one digit at least), an optional exponent with digits.
inline bool is_decimal_float(std::string_view t) {
  size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  size_t digits = 0, points = 0;
  for (; i < t.size() && (is_dec_digit(t[i]) || t[i] == '.'); ++i) t[i] == '.' ? ++points : ++digits;
  if (digits == 0 || points > 1) return false;
  if (i < t.size() && (t[i] | 0x20) == 'e') {
    ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    const size_t first = i;
    while (i < t.size() && is_dec_digit(t[i])) ++i;
    if (i == first) return false;
  }
  return i == t.size();
}

// A number written as a double: with a point or an exponent.
inline bool is_float_word(std::string_view t) {
  return is_decimal_float(t) && t.find_first_of(".eE") != std::string_view::npos;
}

// A radix-prefixed integer ("0x1f", "&b101", "0o17", signed or not) whose digits fit its base.
inline bool is_radix_integer(std::string_view t) {
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
  if (t.size() < 3 || !has_radix_prefix(t)) return false;
  const char kind = static_cast<char>(t[1] | 0x20);
  const int base = kind == 'x' || kind == 'h' ? 16 : kind == 'b' ? 2 : 8;
  for (char c : t.substr(2))
    if (!is_hex_digit(c) || hex_digit_value(c) >= base) return false;
  return true;
}

// An integer as the system's number readers take it: decimal digits or a radix form.
inline bool is_integer_word(std::string_view t) {
  return (is_decimal_float(t) && !is_float_word(t)) || is_radix_integer(t);
}

// A whole number in one of the system's forms: is_numeric's test.
inline bool is_number_word(std::string_view t) { return is_decimal_float(t) || is_radix_integer(t); }
