// Search and count operations on byte texts. Positions are 1-based and 0 means "not found";
// the _nocase forms fold only ASCII letters. An empty text or pattern finds nothing.
#pragma once

#include <cstddef>
#include <string_view>

size_t find_text(std::string_view s, std::string_view t);
size_t find_text_nocase(std::string_view s, std::string_view t);
size_t find_last_text(std::string_view s, std::string_view t);
size_t find_last_text_nocase(std::string_view s, std::string_view t);

// The zero byte (the terminator) is never found.
size_t find_char(std::string_view s, char c);
size_t find_char_nocase(std::string_view s, char c);
size_t find_last_char(std::string_view s, char c);

// First (last) character of s that occurs in set.
size_t find_any(std::string_view s, std::string_view set);
size_t find_any_nocase(std::string_view s, std::string_view set);
size_t find_last_any(std::string_view s, std::string_view set);
size_t find_last_any_nocase(std::string_view s, std::string_view set);

size_t count_char(std::string_view s, char c);
// Characters of s that occur in set. The exact form counts an escaped pair "\\" in s once
// when set holds a backslash.
size_t count_any(std::string_view s, std::string_view set);
size_t count_any_nocase(std::string_view s, std::string_view set);

// Scans from the first character, open +1 and close -1: the position where the count first
// drops to 0 or below (1 when s does not start with open), -1 when s ends unbalanced, 0 for
// an empty s. Quotes and backslashes are not special.
long match_bracket(std::string_view s, char open, char close);
// The position where the running count returns to 0 after a bracket moved it, or 0.
long balance_end(std::string_view s, char open, char close);

// Byte order ignoring ASCII case (letters compare as lower case): <0, 0 or >0.
int compare_nocase(std::string_view a, std::string_view b);
