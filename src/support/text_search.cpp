// Plain scans: the texts searched by scripts are short, so no tables or skip heuristics.
#include "support/text_search.h"

#include <algorithm>

#include "support/ascii.h"

namespace {
// Both bytes go through upper_char, so only the case of ASCII letters is ignored.
bool same_nocase(char a, char b) { return upper_char(a) == upper_char(b); }

// Turns a 0-based index into a 1-based position, and npos into 0.
size_t position(size_t index) { return index == std::string_view::npos ? 0 : index + 1; }

template <class Iterator>
size_t position_of(std::string_view s, Iterator it) {
  // The same for algorithm results: reaching s.end() means not found.
  return it == s.end() ? 0 : static_cast<size_t>(it - s.begin()) + 1;
}

bool in_set_nocase(std::string_view set, char c) {
  return std::any_of(set.begin(), set.end(), [c](char m) { return same_nocase(m, c); });
}
}  // namespace

// An empty t returns 0 here, although std::string_view::find would find it at index 0.
size_t find_text(std::string_view s, std::string_view t) { return t.empty() ? 0 : position(s.find(t)); }

size_t find_text_nocase(std::string_view s, std::string_view t) {
  if (t.empty()) return 0;
  return position_of(s, std::search(s.begin(), s.end(), t.begin(), t.end(), same_nocase));
}

size_t find_last_text(std::string_view s, std::string_view t) { return t.empty() ? 0 : position(s.rfind(t)); }

size_t find_last_text_nocase(std::string_view s, std::string_view t) {
  if (t.empty()) return 0;
  // find_end gives the start of the last match: "abAB" with "ab" gives 3.
  return position_of(s, std::find_end(s.begin(), s.end(), t.begin(), t.end(), same_nocase));
}

// A zero c returns 0 even when s holds a zero byte.
size_t find_char(std::string_view s, char c) { return c == '\0' ? 0 : position(s.find(c)); }

size_t find_char_nocase(std::string_view s, char c) {
  if (c == '\0') return 0;
  return position_of(s, std::find_if(s.begin(), s.end(), [c](char x) { return same_nocase(x, c); }));
}

size_t find_last_char(std::string_view s, char c) { return c == '\0' ? 0 : position(s.rfind(c)); }

size_t find_any(std::string_view s, std::string_view set) { return set.empty() ? 0 : position(s.find_first_of(set)); }

// No empty-set test is needed: an empty set matches no byte, find_if reaches the end and the
// result is 0.
size_t find_any_nocase(std::string_view s, std::string_view set) {
  return position_of(s, std::find_if(s.begin(), s.end(), [set](char c) { return in_set_nocase(set, c); }));
}

size_t find_last_any(std::string_view s, std::string_view set) {
  return set.empty() ? 0 : position(s.find_last_of(set));
}

size_t find_last_any_nocase(std::string_view s, std::string_view set) {
  // i-- > 0 tests before decrementing, so index 0 is examined and the unsigned i never wraps below
  // it.
  for (size_t i = s.size(); i-- > 0;)
    if (in_set_nocase(set, s[i])) return i + 1;
  return 0;
}

size_t count_char(std::string_view s, char c) {
  return c == '\0' ? 0 : static_cast<size_t>(std::count(s.begin(), s.end(), c));
}

size_t count_any(std::string_view s, std::string_view set) {
  const bool backslash = set.find('\\') != std::string_view::npos;
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && backslash) {
      ++n;
      // For s holding two backslashes then "x", with a backslash in set, the pair counts 1, not 2.
      if (i + 1 < s.size() && s[i + 1] == '\\') ++i;  // an escaped backslash is one character
    } else if (set.find(s[i]) != std::string_view::npos) {
      ++n;
    }
  }
  return n;
}

size_t count_any_nocase(std::string_view s, std::string_view set) {
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [set](char c) { return in_set_nocase(set, c); }));
}

long match_bracket(std::string_view s, char open, char close) {
  long depth = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == open)
      ++depth;
    else if (s[i] == close)
      --depth;
    // Depth is tested after every byte, so a first byte other than open leaves it at 0 or -1 and
    // returns 1. "(a)b" gives depths 1, 1, 0 and returns 3.
    if (depth <= 0) return static_cast<long>(i) + 1;
  }
  // Reached only when a non-empty s keeps depth above 0 to its end.
  return s.empty() ? 0 : -1;
}

long balance_end(std::string_view s, char open, char close) {
  long depth = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != open && s[i] != close) continue;
    // Other bytes were skipped above; a leading close takes depth below 0, so ")(" gives -1, then
    // 0 and returns 2.
    depth += s[i] == open ? 1 : -1;
    if (depth == 0) return static_cast<long>(i) + 1;
  }
  return 0;
}

int compare_nocase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int x = ascii_lower(static_cast<unsigned char>(a[i]));
    const int y = ascii_lower(static_cast<unsigned char>(b[i]));
    // Bytes are compared as unsigned values after lowering; the first difference decides.
    if (x != y) return x - y;
  }
  // Equal up to the shorter length: the shorter text sorts first, so "ab" is below "abc".
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
