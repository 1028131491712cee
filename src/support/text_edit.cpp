// In-place text edits; each works on the std::string it is given and never grows it
// except replaces_all_dynamic, which builds the new text once.
#include "support/text_edit.h"

#include <algorithm>

#include "support/diagnostics.h"
#include "support/text_search.h"

namespace {
// Sets are a few characters: a loop costs less than a search call per character.
bool in_set(char c, std::string_view set) {
  // A linear scan; an empty set matches nothing, so trimming with it changes nothing.
  for (const char x : set)
    if (x == c) return true;
  return false;
}
}  // namespace

std::string_view trimmed_left(std::string_view s, std::string_view set) {
  size_t first = 0;
  while (first < s.size() && in_set(s[first], set)) ++first;
  return s.substr(first);
}

std::string_view trimmed_right(std::string_view s, std::string_view set) {
  size_t end = s.size();
  while (end > 0 && in_set(s[end - 1], set)) --end;
  return s.substr(0, end);
}

// The left is trimmed first, then the right of what remains: "xxaxx" with set "x" gives "axx",
// then "a".
std::string_view trimmed(std::string_view s, std::string_view set) { return trimmed_right(trimmed_left(s, set), set); }

namespace {
// Replaces s by a view into itself.
void keep_only(std::string& s, std::string_view part) {
  // part must view s's own buffer, as the trimmed forms return. Erasing the tail before the head
  // keeps offset valid, because removing the head first would shift the characters part points at.
  const size_t offset = static_cast<size_t>(part.data() - s.data());
  s.erase(offset + part.size());
  s.erase(0, offset);
}
}  // namespace

void trim_both(std::string& s, std::string_view set) { keep_only(s, trimmed(s, set)); }
void trim_left(std::string& s, std::string_view set) { keep_only(s, trimmed_left(s, set)); }
void trim_right(std::string& s, std::string_view set) { keep_only(s, trimmed_right(s, set)); }

// The one-character set views c's own storage, which lasts for this call.
void strip_leading_char(std::string& s, char c) { trim_left(s, std::string_view(&c, 1)); }
void strip_trailing_char(std::string& s, char c) { trim_right(s, std::string_view(&c, 1)); }

void drop_first_if_in(std::string& s, std::string_view set) {
  if (!s.empty() && set.find(s.front()) != std::string_view::npos) s.erase(0, 1);
}

void drop_last_if_in(std::string& s, std::string_view set) {
  if (!s.empty() && set.find(s.back()) != std::string_view::npos) s.pop_back();
}

void collapse_runs(std::string& s, char c) {
  // std::unique drops b whenever a and b are both c, so "a//b" with c '/' becomes "a/b"; runs of
  // other characters stay.
  auto end = std::unique(s.begin(), s.end(), [c](char a, char b) { return a == c && b == c; });
  s.erase(end, s.end());
}

void delete_leading(std::string& s, long n, char fill) {
  if (n <= 0 || s.empty()) return;
  const size_t length = s.size();
  // At most the whole text is erased. Resizing back to the old length pads the tail: "abcde", n 2,
  // fill '-' gives "cde--"; with fill zero it stays "cde".
  s.erase(0, std::min(static_cast<size_t>(n), length));
  if (fill != '\0') s.resize(length, fill);
}

void replace_char(std::string& s, char a, char b) {
  if (a == '\0') return;
  if (b == '\0') {
    // find gives npos when a is absent; min turns that into size(), so nothing is erased.
    s.erase(std::min(s.find(a), s.size()));
    return;
  }
  std::replace(s.begin(), s.end(), a, b);
}

void replace_set_chars(std::string& s, std::string_view set, char c) {
  if (set.empty()) return;
  auto in_set = [set](char x) { return set.find(x) != std::string_view::npos; };
  if (c == '\0')
    s.erase(std::remove_if(s.begin(), s.end(), in_set), s.end());
  else
    std::replace_if(s.begin(), s.end(), in_set, c);
}

void replaces_all_dynamic(std::string& p, std::string_view t, std::string_view r) {
  if (p.empty() || t.empty()) return;
  try {
    std::string out;
    size_t from = 0;
    // find_text returns a 1-based position k in the rest, 0 when none: k - 1 bytes precede the
    // match, and from skips it. "abab", t "b", r "x": k 2, out "ax", from 2; k 2 again, out
    // "axax", from 4; then 0.
    for (size_t k; (k = find_text(std::string_view(p).substr(from), t)) != 0; from += k - 1 + t.size()) {
      out.append(p, from, k - 1);
      out.append(r);
    }
    // The bytes after the last match are kept as they are.
    out.append(p, from);
    p = std::move(out);
  } catch (...) {
    write_diagnostic("FATAL: At " + std::to_string(quarn_line) + " in replaces_all_dynamic\n");
    throw;
  }
}

void replace_all_in_place(std::string& s, std::string_view t, std::string_view r, bool nocase) {
  // With r no longer than t the result is never longer than s, so the reserve below covers the
  // whole output.
  if (s.empty() || t.empty() || r.empty() || r.size() > t.size()) return;
  std::string out;
  out.reserve(s.size());
  size_t from = 0;
  for (;;) {
    std::string_view rest = std::string_view(s).substr(from);
    // Positions are 1-based as in replaces_all_dynamic; nocase only chooses the searcher.
    const size_t k = nocase ? find_text_nocase(rest, t) : find_text(rest, t);
    if (k == 0) break;
    out.append(rest.substr(0, k - 1));
    out.append(r);
    from += k - 1 + t.size();
  }
  out.append(s, from);
  s = std::move(out);
}
