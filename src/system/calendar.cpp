/*
 * Converts between civil dates, day counts since 1970, seconds since 1970 and serial dates.
 * days_from_civil, and its inverse inside civil_of_serial, do the calendar arithmetic in plain
 * integers. seconds_of and broken_down hand local time to the C library's mktime and localtime_r;
 * broken_down also uses gmtime_r for UTC, while seconds_of does UTC with days_from_civil. Years
 * outside ±kMaxYear are refused. read_iso_date checks the shape of the text first and then,
 * through is_valid_civil, that the date and time are real.
 */
#include "system/calendar.h"

#include <cmath>

#include "support/ascii.h"

namespace {
constexpr int64_t kMaxYear = 9999999;  // beyond this, seconds and serials stop being exact

// Reads exactly `count` digits at `pos`.
bool read_digits(std::string_view text, size_t& pos, size_t count, int64_t& out) {
  // Running past the end or meeting a non-digit fails without moving pos, though out may then hold
  // a partial value.
  if (pos + count > text.size()) return false;
  out = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  pos += count;
  return true;
}
}  // namespace

// 1900 is not a leap year (divisible by 100), but 2000 is (divisible by 400).
bool is_leap_year(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

int64_t days_from_civil(int64_t year, int64_t month, int64_t day) {
  // Carry whole years out of the month first, then count from 1 March of year 0.
  year += (month - 1) >= 0 ? (month - 1) / 12 : -((12 - month) / 12);
  // After the year carry the month is folded into 1..12. Month 14 becomes February of the next
  // year; month 0 becomes December of the year before.
  month = ((month - 1) % 12 + 12) % 12 + 1;
  // January and February are counted as months 13 and 14 of the previous year, so the leap day
  // falls at the very end of the shifted year.
  year -= month <= 2;
  // era is the 400-year block. Negative years are biased by 399 so that the division floors
  // instead of truncating.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yoe = year - era * 400;
  // doy is the day within the March-based year: March gives (153*0+2)/5 = 0, and January (month+9
  // = 10) gives (1530+2)/5 = 306.
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 1970-01-01, era 4 and doe
  // 135080 give 584388+135080-719468 = 0.
  return era * 146097 + doe - 719468;
}

bool is_valid_civil(const CivilTime& t) {
  // The year bound keeps the later second and serial arithmetic exact. second is capped at 59, so
  // a leap second of 60 is rejected.
  return t.year >= -kMaxYear && t.year <= kMaxYear && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= days_in_month(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
         t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

int weekday_of(int64_t year, int month, int day) {
  const int64_t days = days_from_civil(year, month, day);  // 1970-01-01 was a Thursday
  // Adds 4 because day 0 was a Thursday; the double modulo keeps negative counts in 0..6. Day -1
  // gives 3, Wednesday.
  return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

std::optional<int64_t> seconds_of(const CivilTime& t, bool gmt) {
  if (t.year < -kMaxYear || t.year > kMaxYear) return std::nullopt;
  if (gmt)
    return days_from_civil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
  std::tm tm{};
  // tm_year counts years since 1900. The cast fits int because the year was bounded by kMaxYear
  // above.
  tm.tm_year = static_cast<int>(t.year - 1900);
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  // tm_isdst -1 lets mktime decide whether daylight saving time applies to that local time.
  tm.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&tm);
  // mktime's error value is also a real time (one second before 1970 UTC): check it.
  if (seconds == -1 && !(tm.tm_year == 69 || tm.tm_year == 70)) return std::nullopt;
  return static_cast<int64_t>(seconds);
}

std::optional<std::tm> broken_down(int64_t seconds, bool gmt) {
  // A loose bound of kMaxYear years of 366 days each, checked before the time_t cast and the
  // library call.
  constexpr int64_t kLimit = kMaxYear * 366 * 86400;
  if (seconds < -kLimit || seconds > kLimit) return std::nullopt;
  const auto t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  // A null return from gmtime_r or localtime_r means the time could not be represented, and it is
  // reported as nullopt.
  if (!(gmt ? gmtime_r(&t, &tm) : localtime_r(&t, &tm))) return std::nullopt;
  return tm;
}

CivilTime civil_of(const std::tm& tm) {
  return {int64_t(tm.tm_year) + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double serial_of(const CivilTime& t) {
  // Subtracting the negative kSerialEpochDays adds 25569 days, so noon on 1970-01-01 gives serial
  // 25569.5.
  const int64_t days = days_from_civil(t.year, t.month, t.day) - kSerialEpochDays;
  return static_cast<double>(days) + (t.hour * 3600 + t.minute * 60 + t.second) / 86400.0;
}

std::optional<CivilTime> civil_of_serial(double serial) {
  if (!std::isfinite(serial) || std::fabs(serial) > double(kMaxYear) * 366) return std::nullopt;
  // Rounds to the nearest second before splitting, so 0.99999999 days becomes the next midnight
  // rather than 23:59:59.
  const auto total = static_cast<int64_t>(std::llround(serial * 86400.0));
  int64_t days = total / 86400;
  int64_t secs = total % 86400;
  // Integer division truncates toward zero; this step moves a negative remainder into the previous
  // day. Serial -0.25 gives total -21600, then days -1 and secs 64800 (18:00).
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  days += kSerialEpochDays;
  // Civil date from days since 1970 (the inverse of days_from_civil).
  const int64_t z = days + 719468;
  // Floors z/146097 for negative z, matching the era division in days_from_civil.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // yoe falls in 0..399, with corrections at the 4-, 100- and 400-year boundaries inside the era.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp is the month counted from March, 0..11. Values 10 and 11 are January and February, which
  // belong to the next civil year, hence the +1 on the year.
  const int64_t mp = (5 * doy + 2) / 153;
  CivilTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = yoe + era * 400 + (t.month <= 2);
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  return t;
}

std::optional<CivilTime> read_iso_date(std::string_view text) {
  CivilTime t;
  size_t pos = 0;
  int64_t v = 0;
  // The year is exactly four digits, so earlier years need leading zeros and negative years cannot
  // be read.
  if (!read_digits(text, pos, 4, t.year)) return std::nullopt;
  const char sep = pos < text.size() ? text[pos] : '\0';
  // Whichever separator follows the year must also separate month and day; "2024-01/05" fails.
  if (sep != '-' && sep != '/') return std::nullopt;
  ++pos;
  if (!read_digits(text, pos, 2, v)) return std::nullopt;
  t.month = static_cast<int>(v);
  if (pos >= text.size() || text[pos++] != sep || !read_digits(text, pos, 2, v)) return std::nullopt;
  t.day = static_cast<int>(v);
  // The time part is optional, and so are the seconds after the minutes; any trailing text fails.
  if (pos < text.size()) {
    if (text[pos] != ' ' && text[pos] != 'T') return std::nullopt;
    ++pos;
    if (!read_digits(text, pos, 2, v)) return std::nullopt;
    t.hour = static_cast<int>(v);
    if (pos >= text.size() || text[pos++] != ':' || !read_digits(text, pos, 2, v)) return std::nullopt;
    t.minute = static_cast<int>(v);
    if (pos < text.size()) {
      if (text[pos++] != ':' || !read_digits(text, pos, 2, v)) return std::nullopt;
      t.second = static_cast<int>(v);
    }
    if (pos != text.size()) return std::nullopt;
  }
  // Ranges are checked only here, so "2023-02-30" parses but is then refused.
  if (!is_valid_civil(t)) return std::nullopt;
  return t;
}
