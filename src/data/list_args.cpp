// Argument readers shared by the list commands.
#include "data/list_args.h"

#include <limits>

#include "support/ascii.h"

// Blanks, vertical tabs and form feeds are skipped, then one sign. "  -12ab" gives -12, and "+" or
// "x" gives 0.
int64_t decimal_prefix(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (is_blank(text[i]) || text[i] == '\v' || text[i] == '\f')) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    // The test keeps value*10+digit within kMax, so an overlong number stops at kMax, and a
    // negative one at -kMax rather than the int64 minimum.
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return negative ? -value : value;
}

// Signs may stand anywhere and any number of times: "+-" and "." pass, while "1.2.3" and "" fail.
bool looks_numeric(std::string_view text) {
  int points = 0;
  for (char c : text) {
    if (c == '.')
      ++points;
    else if (!(c >= '0' && c <= '9') && c != '+' && c != '-')
      return false;
  }
  return !text.empty() && points <= 1;
}

// "end" gives End, "end-3" gives EndMinus 3, "end-" gives EndMinus 0, "end+1" gives Other, and
// "en" gives None. With nocase, "END" counts too.
EndIndex read_end_index(std::string_view text, bool nocase) {
  const std::string_view head = text.substr(0, 3);
  if (!(nocase ? ascii_iequals(head, "end") : head == "end")) return {};
  if (text.size() == 3) return {EndIndex::End, 0};
  if (text[3] == '-') return {EndIndex::EndMinus, decimal_prefix(text.substr(4))};
  return {EndIndex::Other, 0};
}

bool is_option(std::string_view word, std::string_view option) { return ascii_iequals(word, option); }
