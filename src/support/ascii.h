// ASCII-only case folding and comparison, as scripts see it (bytes above 127 never fold).
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

inline unsigned char ascii_lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }
inline unsigned char ascii_upper(unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }

inline bool ascii_iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

// Single-character forms used by the text operations.
inline char upper_char(char c) { return static_cast<char>(ascii_upper(static_cast<unsigned char>(c))); }
inline char lower_char(char c) { return static_cast<char>(ascii_lower(static_cast<unsigned char>(c))); }
// Whether `text` is the literal `word`, compared with the literal's known length (no call).
template <size_t N>
inline bool is_word(std::string_view text, const char (&word)[N]) {
  return text.size() == N - 1 && std::memcmp(text.data(), word, N - 1) == 0;
}

inline bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_ascii_alnum(char c) {
  const unsigned char lower = ascii_lower(static_cast<unsigned char>(c));
  return is_ascii_digit(c) || (lower >= 'a' && lower <= 'z');
}
// Tab, line feed, carriage return and space.
inline bool is_blank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }
