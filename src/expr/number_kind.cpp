// Tests that tell whether a text is a number, and of which kind.
#include "support/number_chars.h"
#include "support/numbers.h"

namespace {
bool is_sign(char c) { return c == '+' || c == '-'; }

// What the text holds from i on: only digits and points (clean), and how many of each.
struct DigitScan {
  // `clean` turns false at the first character that is neither a digit nor a point, and the scan
  // stops there.
  bool clean = true;
  int digits = 0;
  int points = 0;
};

DigitScan scan_digits(std::string_view t, size_t i) {
  DigitScan s;
  // The loop condition ends the scan as soon as `clean` is false, so the counts cover only the
  // text before that character.
  for (; i < t.size() && s.clean; ++i) {
    if (is_dec_digit(t[i]))
      ++s.digits;
    else if (t[i] == '.')
      ++s.points;
    else
      s.clean = false;
  }
  return s;
}
}  // namespace

bool is_float_text(std::string_view t) {
  // A text with no point cannot be a float, so the scan is skipped for it.
  if (t.find('.') == std::string_view::npos) return false;  // most texts: no point, no float
  // One leading sign is allowed. "-1.5", "1." and ".5" pass; "1.2.3", "+." and "1e5" do not.
  DigitScan s = scan_digits(t, !t.empty() && is_sign(t[0]) ? 1 : 0);
  return s.clean && s.points == 1 && s.digits > 0;
}

NumberKind number_kind(std::string_view t) {
  // Leading blanks are skipped, but a trailing blank makes the text NK_NONE.
  size_t i = skip_blanks(t);
  if (i == t.size()) return NK_NONE;
  if (is_sign(t[i])) ++i;
  int points = 0;
  if (i < t.size() && t[i] == '.') {
    points = 1;
    ++i;
  }
  if (i >= t.size() || !is_dec_digit(t[i])) return NK_NONE;
  ++i;
  // A single digit followed by b, o, x, X or r and then another digit is taken as an integer
  // without checking the rest: "0x1F" gives NK_INTEGER.
  if (i + 1 < t.size() && is_dec_digit(t[i + 1])) {
    switch (t[i]) {
      case 'b': case 'o': case 'x': case 'X': case 'r': return NK_INTEGER;
      default: break;
    }
  }
  for (; i < t.size(); ++i) {
    if (t[i] == '.') {
      if (++points == 2) return NK_INTEGER;
    } else if (!is_dec_digit(t[i])) {
      return NK_NONE;
    }
  }
  // For example, "3.5" gives NK_FLOAT and "35" gives NK_INTEGER.
  return points == 1 ? NK_FLOAT : NK_INTEGER;
}

bool is_decimal_number(std::string_view t) {
  size_t i = skip_blanks(t);
  if (i < t.size() && is_sign(t[i])) {
    ++i;
    // A sign must be followed by a digit or a point, so "-" and "- 1" are rejected here.
    if (i >= t.size() || !(is_dec_digit(t[i]) || t[i] == '.')) return false;
  }
  DigitScan s = scan_digits(t, i);
  return s.clean && s.points <= 1 && s.digits > 0;
}

bool is_signed_digits(std::string_view t) {
  size_t i = skip_blanks(t);
  if (i < t.size() && is_sign(t[i])) ++i;
  DigitScan s = scan_digits(t, i);
  return s.clean && s.points == 0 && s.digits > 0;
}

// Only the characters are checked, not their order: "1-2" and "+" pass, the empty text passes, and
// "1.2.3" fails on its second point.
bool is_number_chars(std::string_view t) {
  int points = 0;
  for (char c : t) {
    if (c == '.') {
      if (++points > 1) return false;
    } else if (!is_dec_digit(c) && !is_sign(c)) {
      return false;
    }
  }
  return true;
}
