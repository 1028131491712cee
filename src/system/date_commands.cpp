// date, now and the serial-date conversions (days since 1899-12-30 as a double, the
// fraction the time of day), with the calendar tests.
#include "console/platform.h"
#include "system/calendar.h"
#include "system/date_text.h"
#include "system/system_commands.h"
#include "system/time_args.h"

namespace {
constexpr const char* kDefaultDateFormat = "%Y-%m-%d";

int64_t now_seconds() {
  const int64_t us = PlatformWallMicroseconds();
  return us / 1000000 - (us % 1000000 < 0 ? 1 : 0);
}

ReturnCode date_out_of_range(Interp* interp, const Value& command) {
  quarnError(interp, "%s: date out of range\r\n", command.c_str());
  return RC_ERROR;
}

ReturnCode invalid_date(Interp* interp, const Value& command, const Value& word) {
  quarnError(interp, "%s: invalid date '%s'\r\n", command.c_str(), word.c_str());
  return RC_ERROR;
}

// The options after `from` of a command that takes only -gmt.
bool read_gmt(Interp* interp, int argc, Value* argv, int from, bool& gmt) {
  TimeOptions options;
  if (!read_time_options(interp, argc, argv, from, TimeOption::GmtOnly, options)) return false;
  gmt = options.gmt;
  return true;
}

// A date given as one ISO word or as three numbers (year, month, day) from argv[1].
std::optional<CivilTime> date_argument(Interp* interp, int argc, Value* argv, bool& failed) {
  failed = false;
  if (argc == 2) {
    std::optional<CivilTime> t = read_iso_date(argv[1]);
    if (!t) {
      invalid_date(interp, argv[0], argv[1]);
      failed = true;
    }
    return t;
  }
  int64_t year = 0, month = 0, day = 0;
  if (!read_whole(interp, argv[0], argv[1], year) || !read_whole(interp, argv[0], argv[2], month) ||
      !read_whole(interp, argv[0], argv[3], day)) {
    failed = true;
    return std::nullopt;
  }
  CivilTime t{year, static_cast<int>(month), static_cast<int>(day)};
  if (month < 1 || month > 12 || day < 1 || day > 31 || !is_valid_civil(t)) {
    quarnError(interp, "%s: invalid date %lld %lld %lld\r\n", argv[0].c_str(), static_cast<long long>(year),
               static_cast<long long>(month), static_cast<long long>(day));
    failed = true;
    return std::nullopt;
  }
  return t;
}

// Today in local time.
CivilTime today() {
  std::optional<std::tm> tm = broken_down(now_seconds(), false);
  return tm ? civil_of(*tm) : CivilTime{};
}
}  // namespace

// date ?-format F? ?-gmt BOOL?: the current date (and time, as the format asks).
QUARN_HANDLER(quarnCommandDate) {
  QUARN_MARK();
  if (argc % 2 == 0) return quarnArgError(interp, argc, argv, argv[0].c_str());
  TimeOptions options;
  if (!read_time_options(interp, argc, argv, 1, TimeOption::FormatAndGmt, options)) return RC_ERROR;
  std::optional<std::string> text = format_time(now_seconds(), options.format.value_or(kDefaultDateFormat), options.gmt);
  if (!text) return date_out_of_range(interp, argv[0]);
  return quarnSetResult(interp, std::move(*text));
}

// now: the current local date and time as a serial date, to the millisecond.
QUARN_HANDLER(quarnCommandNow) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const int64_t us = PlatformWallMicroseconds();
  std::optional<std::tm> tm = broken_down(now_seconds(), false);
  if (!tm) return date_out_of_range(interp, argv[0]);
  const double millis = static_cast<double>(((us % 1000000) + 1000000) % 1000000 / 1000);
  return set_real_result(interp, serial_of(civil_of(*tm)) + millis / 86400000.0);
}

// dateserial YEAR MONTH DAY ?HOUR MINUTE SECOND?: months and days beyond their range carry
// over (month 13 is January of the next year, day 0 the last day of the month before).
QUARN_HANDLER(quarnCommandDateSerial) {
  QUARN_MARK();
  if (argc != 4 && argc != 7) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t v[6] = {0, 0, 0, 0, 0, 0};
  constexpr int64_t kLimit = int64_t(1) << 32;
  for (int i = 1; i < argc; ++i) {
    if (!read_whole(interp, argv[0], argv[i], v[i - 1])) return RC_ERROR;
    if (v[i - 1] > kLimit || v[i - 1] < -kLimit) return date_out_of_range(interp, argv[0]);
  }
  const int64_t days = days_from_civil(v[0], v[1], v[2]) - kSerialEpochDays;
  const int64_t seconds = v[3] * 3600 + v[4] * 60 + v[5];
  const double serial = static_cast<double>(days) + static_cast<double>(seconds) / 86400.0;
  if (!civil_of_serial(serial)) return date_out_of_range(interp, argv[0]);
  return set_real_result(interp, serial);
}

// ctime_to_double SECONDS ?-gmt BOOL?: seconds since 1970 as a serial date of the local
// (or UTC) calendar.
QUARN_HANDLER(quarnCommandCtimeToDouble) {
  QUARN_MARK();
  if (argc != 2 && argc != 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t seconds = 0;
  bool gmt = false;
  if (!read_whole(interp, argv[0], argv[1], seconds) || !read_gmt(interp, argc, argv, 2, gmt)) return RC_ERROR;
  std::optional<std::tm> tm = broken_down(seconds, gmt);
  if (!tm) return date_out_of_range(interp, argv[0]);
  return set_real_result(interp, serial_of(civil_of(*tm)));
}

// double_to_ctime SERIAL ?-gmt BOOL?: the inverse, to the nearest second.
QUARN_HANDLER(quarnCommandDoubleToCtime) {
  QUARN_MARK();
  if (argc != 2 && argc != 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  double serial = 0;
  bool gmt = false;
  if (!read_real(interp, argv[0], argv[1], serial) || !read_gmt(interp, argc, argv, 2, gmt)) return RC_ERROR;
  std::optional<CivilTime> t = civil_of_serial(serial);
  std::optional<int64_t> seconds = t ? seconds_of(*t, gmt) : std::nullopt;
  if (!seconds) return date_out_of_range(interp, argv[0]);
  return set_integer_result(interp, *seconds);
}

// date_to_ctime TEXT ?-gmt BOOL?: "YYYY-MM-DD ?HH:MM?:SS??" to seconds since 1970.
QUARN_HANDLER(quarnCommandDateToCtime) {
  QUARN_MARK();
  if (argc != 2 && argc != 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  bool gmt = false;
  if (!read_gmt(interp, argc, argv, 2, gmt)) return RC_ERROR;
  std::optional<int64_t> seconds = scan_time(argv[1], std::nullopt, gmt);
  if (!seconds) return invalid_date(interp, argv[0], argv[1]);
  return set_integer_result(interp, *seconds);
}

// iso_to_double TEXT: "YYYY-MM-DD ?HH:MM?:SS??" to a serial date (no time zone involved).
QUARN_HANDLER(quarnCommandIsoToDouble) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  std::optional<CivilTime> t = read_iso_date(argv[1]);
  if (!t) return invalid_date(interp, argv[0], argv[1]);
  return set_real_result(interp, serial_of(*t));
}

// day_of_week ?DATE | YEAR MONTH DAY?: 0 (Sunday) to 6 (Saturday); today without a date.
QUARN_HANDLER(quarnCommandDayOfWeek) {
  QUARN_MARK();
  if (argc != 1 && argc != 2 && argc != 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  CivilTime t = today();
  if (argc > 1) {
    bool failed = false;
    std::optional<CivilTime> given = date_argument(interp, argc, argv, failed);
    if (failed) return RC_ERROR;
    t = *given;
  }
  return set_integer_result(interp, weekday_of(t.year, t.month, t.day));
}

// is_leapyear ?YEAR?: "1" for a leap year of the Gregorian calendar; this year without one.
QUARN_HANDLER(quarnCommandIsLeapYear) {
  QUARN_MARK();
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t year = today().year;
  if (argc == 2 && !read_whole(interp, argv[0], argv[1], year)) return RC_ERROR;
  return quarnSetResultFlag(interp, is_leap_year(year));
}

// is_dst ?SECONDS?: "1" when daylight saving time is in force locally then (default now).
QUARN_HANDLER(quarnCommandIsDst) {
  QUARN_MARK();
  if (argc > 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t seconds = now_seconds();
  if (argc == 2 && !read_whole(interp, argv[0], argv[1], seconds)) return RC_ERROR;
  std::optional<std::tm> tm = broken_down(seconds, false);
  if (!tm) return date_out_of_range(interp, argv[0]);
  return quarnSetResultFlag(interp, tm->tm_isdst > 0);
}

// is_date TEXT: "1" when the text is a real date "YYYY-MM-DD ?HH:MM?:SS??".
QUARN_HANDLER(quarnCommandIsDate) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResultFlag(interp, read_iso_date(argv[1]).has_value());
}
