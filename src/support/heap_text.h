// Owned texts built piece by piece. A std::string stands for the owned heap string:
// "null" and empty are the same text.
#pragma once

#include <string>
#include <string_view>

// dst becomes at most n characters of src, stopping at a zero byte.
void bounded_copy(std::string& dst, std::string_view src, long n);
// Appends at most n characters of src to dst, stopping at a zero byte.
void bounded_append(std::string& dst, std::string_view src, long n);
// Appends t (all of it when n <= 0, else at most n characters) to p.
void heap_append(std::string& p, std::string_view t, long n = 0);
inline void heap_append_char(std::string& p, char c) { p.push_back(c); }
// Releases p's storage; p becomes empty.
void heap_release(std::string& p);
// p must be empty (anything else ends the process): p becomes n copies of fill (n < 1
// counts as 1). A zero fill gives the empty text, as a terminated string would.
void makestr(std::string& p, long n, char fill);
