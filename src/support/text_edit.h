// In-place edits of byte texts: trimming, stripping, collapsing and replacing.
// An empty text, set or pattern changes nothing.
#pragma once

#include <string>
#include <string_view>

// s without its leading and/or trailing characters that occur in set.
std::string_view trimmed(std::string_view s, std::string_view set);
std::string_view trimmed_left(std::string_view s, std::string_view set);
std::string_view trimmed_right(std::string_view s, std::string_view set);
void trim_both(std::string& s, std::string_view set);
void trim_left(std::string& s, std::string_view set);
void trim_right(std::string& s, std::string_view set);

// Removes every leading (trailing) c.
void strip_leading_char(std::string& s, char c);
void strip_trailing_char(std::string& s, char c);
// Removes the first (last) character when it occurs in set.
void drop_first_if_in(std::string& s, std::string_view set);
void drop_last_if_in(std::string& s, std::string_view set);

// Reduces every run of c to one c.
void collapse_runs(std::string& s, char c);
// Removes the first n characters; the vacated tail keeps the length, filled with fill,
// unless fill is the zero byte, which ends the text there.
void delete_leading(std::string& s, long n, char fill);
// Every a becomes b; b == 0 ends the text at the first a.
void replace_char(std::string& s, char a, char b);
// Each character that occurs in set becomes c, or is deleted when c is the zero byte.
void replace_set_chars(std::string& s, std::string_view set, char c);

// Replaces every occurrence of t in p by r, left to right without overlap.
void replaces_all_dynamic(std::string& p, std::string_view t, std::string_view r);
// The same inside s, only when r is not empty and not longer than t (else s is unchanged);
// the search ignores ASCII case when nocase.
void replace_all_in_place(std::string& s, std::string_view t, std::string_view r, bool nocase);
