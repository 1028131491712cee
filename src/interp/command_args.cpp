// Argument readers shared by the list commands.
#include "interp/command_args.h"

#include <limits>

#include "support/numbers.h"
#include "support/ascii.h"

// The emptiness check rejects "" before is_number_chars sees it.
bool looks_numeric(std::string_view text) { return !text.empty() && is_number_chars(text); }

EndIndex read_end_index(std::string_view text, bool nocase) {
  const std::string_view head = text.substr(0, 3);
  // A text shorter than three characters cannot match and gives None. nocase decides whether "END"
  // counts as well.
  if (!(nocase ? ascii_iequals(head, "end") : head == "end")) return {};
  if (text.size() == 3) return {EndIndex::End, 0};
  // "end-3" gives EndMinus with n = 3, while "endx" gives Other.
  if (text[3] == '-') return {EndIndex::EndMinus, dec_to_int64(text.substr(4))};
  return {EndIndex::Other, 0};
}

int64_t index_before_end(int64_t count, int64_t n) {
  if (n >= 0) return count - 1 - n;
  // For example, count 5 and n = 2 give 2, and n = -1 gives past 0, so the result is 5, one beyond
  // the last index.
  const int64_t past = -(n + 1);  // how far beyond the last element, at least 0
  // The comparison is made before adding, so count + past cannot overflow; it stops at the largest
  // value.
  return past > std::numeric_limits<int64_t>::max() - count ? std::numeric_limits<int64_t>::max() : count + past;
}

bool is_option(std::string_view word, std::string_view option) { return ascii_iequals(word, option); }
