/*
 * Turns seconds since 1970 into text through strftime, and text back into seconds, either as an
 * ISO date or against a strftime-like format. Formatting expands %s itself before handing the
 * pattern to strftime. Scanning walks the format, and a Scanner consumes the text one conversion
 * at a time into ScannedFields. seconds_of_fields then combines them: %s overrides everything
 * else, %p adjusts the hour, %j sets month and day, and %z makes the result UTC minus the offset.
 * Otherwise the fields are read in UTC or local time, as gmt asks.
 */
#include "system/date_text.h"

#include <array>
#include <vector>

#include "support/ascii.h"
#include "system/calendar.h"

namespace {
// Full names in lower case; name() compares them ignoring case and also accepts their first three
// letters.
constexpr std::array<const char*, 12> kMonths = {"january", "february", "march",     "april",   "may",      "june",
                                                 "july",    "august",   "september", "october", "november", "december"};
constexpr std::array<const char*, 7> kWeekdays = {"sunday",   "monday", "tuesday", "wednesday",
                                                  "thursday", "friday", "saturday"};

// The text with "%s" replaced by the seconds ("%%" kept for strftime).
std::string expand_seconds(std::string_view format, int64_t seconds) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    // A % with a following character is copied as a pair, so "%%s" reaches strftime intact and
    // prints "%s". A lone trailing % is copied as is.
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == 's') {
        // to_string keeps the sign: -5 gives "-5".
        out += std::to_string(seconds);
        ++i;
        continue;
      }
      out += format[i++];
    }
    out += format[i];
  }
  return out;
}

// Reading text against a format, field by field.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  void skip_blanks() {
    while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
  }
  bool literal(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // 1 to max_digits digits, with an optional sign when `sign`.
  bool number(size_t max_digits, int64_t& out, bool sign = false) {
    bool negative = false;
    if (sign && pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) negative = text_[pos_++] == '-';
    size_t digits = 0;
    out = 0;
    while (digits < max_digits && pos_ < text_.size() && is_ascii_digit(text_[pos_])) {
      out = out * 10 + (text_[pos_++] - '0');
      ++digits;
    }
    if (negative) out = -out;
    // Only digits count. A lone sign fails, though the sign has already been consumed.
    return digits > 0;
  }
  // A name from the list, whole or by its first three letters, ignoring case; its index.
  template <size_t N>
  bool name(const std::array<const char*, N>& names, int& index) {
    for (size_t i = 0; i < N; ++i) {
      const std::string_view full = names[i];
      // Tries the whole name first, then its first three letters, so "March" and "Mar" both match;
      // substr clamps at the end of the text.
      for (size_t len : {full.size(), size_t(3)})
        if (ascii_iequals(text_.substr(pos_, len), full.substr(0, len))) {
          pos_ += len;
          index = static_cast<int>(i);
          return true;
        }
    }
    return false;
  }
  bool word() {  // a zone name: letters only
    const size_t start = pos_;
    while (pos_ < text_.size() && ((text_[pos_] | 0x20) >= 'a' && (text_[pos_] | 0x20) <= 'z')) ++pos_;
    return pos_ > start;
  }
  bool at_end() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// Fields that can only be applied once the whole scan is done. civil starts at 1970-01-01
// 00:00:00, so any field not scanned keeps that default.
struct ScannedFields {
  CivilTime civil;
  std::optional<int64_t> day_of_year;  // %j
  std::optional<int64_t> seconds;      // %s
  std::optional<int64_t> offset;       // %z, seconds east of UTC
  std::optional<bool> pm;              // %p
};

bool scan_conversion(Scanner& in, char conversion, ScannedFields& f) {
  int64_t v = 0;
  int index = 0;
  CivilTime& c = f.civil;
  switch (conversion) {
    case 'Y': return in.number(4, c.year);
    // The comma expression stores the value and yields true, so a conversion fails only when no
    // digits are read.
    case 'm': return in.number(2, v) && (c.month = static_cast<int>(v), true);
    case 'd':
    // %d and %e both skip leading blanks, since %e output pads with a space.
    case 'e': in.skip_blanks(); return in.number(2, v) && (c.day = static_cast<int>(v), true);
    case 'H':
    case 'I': return in.number(2, v) && (c.hour = static_cast<int>(v), true);
    case 'M': return in.number(2, v) && (c.minute = static_cast<int>(v), true);
    case 'S': return in.number(2, v) && (c.second = static_cast<int>(v), true);
    case 'j': return in.number(3, v) && (f.day_of_year = v, true);
    // Two-digit years: 00-68 become 2000-2068, and 69-99 become 1969-1999.
    case 'y': return in.number(2, v) && (c.year = v < 69 ? 2000 + v : 1900 + v, true);
    case 'b':
    case 'B':
    case 'h': return in.name(kMonths, index) && (c.month = index + 1, true);
    case 'a':
    case 'A': return in.name(kWeekdays, index);  // read, not checked against the date
    case 'p': {
      const std::array<const char*, 2> marks = {"am", "pm"};
      return in.name(marks, index) && (f.pm = index == 1, true);
    }
    // Up to 18 digits with a sign, which stays within int64.
    case 's': return in.number(18, v, true) && (f.seconds = v, true);
    case 'z': {
      bool negative = false;
      if (in.literal('-')) negative = true;
      else if (!in.literal('+')) return false;
      if (!in.number(4, v)) return false;
      // Read as HHMM: +0530 gives 5*3600+30*60 = 19800. Fewer digits land in the minutes, so +5
      // means five minutes.
      const int64_t offset = v / 100 * 3600 + v % 100 * 60;
      f.offset = negative ? -offset : offset;
      return true;
    }
    // Consumes a zone name, which is never used.
    case 'Z': return in.word();
    case '%': return in.literal('%');
    default: return false;
  }
}

// Seconds of the scanned fields.
std::optional<int64_t> seconds_of_fields(ScannedFields& f, bool gmt) {
  // %s overrides every other field, and those fields are then not checked.
  if (f.seconds) return f.seconds;
  CivilTime& c = f.civil;
  if (f.pm) {
    if (c.hour < 1 || c.hour > 12) return std::nullopt;
    // 12 am becomes 0, 12 pm stays 12, and 1 pm becomes 13. With %p the hour must be 1..12.
    c.hour = c.hour % 12 + (*f.pm ? 12 : 0);
  }
  if (f.day_of_year) {
    const int64_t yday = *f.day_of_year;
    if (yday < 1 || yday > (is_leap_year(c.year) ? 366 : 365)) return std::nullopt;
    const int64_t days = days_from_civil(c.year, 1, 1) + yday - 1;
    const int64_t jan1 = days_from_civil(c.year, 1, 1);
    // Month and day from the day of the year.
    int month = 1;
    int64_t left = days - jan1;
    while (left >= days_in_month(c.year, month)) left -= days_in_month(c.year, month++);
    c.month = month;
    c.day = static_cast<int>(left + 1);
  }
  // Checked after the %p and %j adjustments, so a day such as February 30 fails here.
  if (!is_valid_civil(c)) return std::nullopt;
  if (f.offset) {
    std::optional<int64_t> utc = seconds_of(c, true);
    if (!utc) return std::nullopt;
    // Reads the fields as UTC and subtracts the offset, whatever gmt says: 12:00 at +0100 gives
    // 11:00 UTC.
    return *utc - *f.offset;
  }
  return seconds_of(c, gmt);
}
}  // namespace

std::optional<std::string> format_time(int64_t seconds, std::string_view format, bool gmt) {
  std::optional<std::tm> tm = broken_down(seconds, gmt);
  if (!tm) return std::nullopt;
  // A last character of our own tells an empty result from a buffer too small.
  const std::string pattern = expand_seconds(format, seconds) + "|";
  // The buffer size is a generous guess from the pattern length. A result that still does not fit
  // makes strftime return 0, reported as nullopt.
  std::vector<char> buffer(pattern.size() * 32 + 256);
  const size_t n = std::strftime(buffer.data(), buffer.size(), pattern.c_str(), &*tm);
  if (n == 0) return std::nullopt;
  // Drops the added "|".
  return std::string(buffer.data(), n - 1);
}

std::optional<int64_t> scan_time(std::string_view text, std::optional<std::string_view> format, bool gmt) {
  // Without a format, only ISO text is accepted.
  if (!format) {
    std::optional<CivilTime> civil = read_iso_date(text);
    if (!civil) return std::nullopt;
    return seconds_of(*civil, gmt);
  }
  Scanner in(text);
  ScannedFields fields;
  const std::string_view f = *format;
  for (size_t i = 0; i < f.size(); ++i) {
    // A lone trailing % in the format falls to the literal branch and must match a % in the text.
    if (f[i] == '%' && i + 1 < f.size()) {
      if (!scan_conversion(in, f[++i], fields)) return std::nullopt;
    } else if (is_blank(f[i])) {
      in.skip_blanks();
    } else if (!in.literal(f[i])) {
      return std::nullopt;
    }
  }
  // Any text left over fails the scan.
  if (!in.at_end()) return std::nullopt;
  return seconds_of_fields(fields, gmt);
}
