// Iterative wildcard matcher with single-star backtracking: linear in practice, no recursion.
#include "support/wildcard.h"

#include "support/ascii.h"

// Keeps two cursors, t into the text and p into the pattern, plus star, the position of the latest
// star seen (npos when none), and mark, the text position that star is currently assumed to stop
// at.
bool wildcard_match(std::string_view text, std::string_view pattern, bool nocase) {
  size_t t = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' ||
                (nocase ? ascii_lower(pattern[p]) == ascii_lower(text[t]) : pattern[p] == text[t]))) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      // On a mismatch after a star, the star absorbs one more text character. The pattern restarts
      // just past the star and the text one beyond the previous try; only the most recent star is
      // retried.
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing stars match nothing, so "ab" matches "ab**"; any other pattern left over fails.
  return p == pattern.size();
}
