// clock (seconds, milliseconds, microseconds, clicks, format, scan, add) and time.
#include <cinttypes>
#include <cstdio>

#include "console/platform.h"
#include "support/ascii.h"
#include "system/calendar.h"
#include "system/date_text.h"
#include "system/system_commands.h"
#include "system/time_args.h"

namespace {
constexpr const char* kSubcommands = "add, clicks, format, microseconds, milliseconds, scan or seconds";
constexpr const char* kUnits = "years, months, weeks, days, hours, minutes or seconds";

// A shared error for failed conversions and overflow guards. The word shown is usually the
// original seconds argument.
ReturnCode seconds_out_of_range(Interp* interp, const Value& word) {
  quarnError(interp, "clock: seconds out of range '%s'\r\n", word.c_str());
  return RC_ERROR;
}

// clock format SECONDS ?-format F? ?-gmt BOOL?
ReturnCode clock_format(Interp* interp, int argc, Value* argv) {
  // argc must be odd: the command, the subcommand and the seconds, followed by option/value pairs.
  if (argc < 3 || argc % 2 == 0) return quarnArgError(interp, argc, argv, "clock");
  int64_t seconds = 0;
  TimeOptions options;
  if (!read_whole(interp, "clock", argv[2], seconds) ||
      !read_time_options(interp, argc, argv, 3, TimeOption::FormatAndGmt, options))
    return RC_ERROR;
  // Without -format, kDefaultClockFormat is used. A nullopt from format_time (range or strftime
  // failure) is reported as seconds out of range.
  std::optional<std::string> text = format_time(seconds, options.format.value_or(kDefaultClockFormat), options.gmt);
  if (!text) return seconds_out_of_range(interp, argv[2]);
  return quarnSetResult(interp, std::move(*text));
}

// clock scan TEXT ?-format F? ?-gmt BOOL?
ReturnCode clock_scan(Interp* interp, int argc, Value* argv) {
  if (argc < 3 || argc % 2 == 0) return quarnArgError(interp, argc, argv, "clock");
  TimeOptions options;
  if (!read_time_options(interp, argc, argv, 3, TimeOption::FormatAndGmt, options)) return RC_ERROR;
  // Without -format, scan_time accepts only the ISO form read by read_iso_date.
  std::optional<int64_t> seconds = scan_time(argv[2], options.format, options.gmt);
  if (!seconds) {
    quarnError(interp, "clock: unable to convert date-time string '%s'\r\n", argv[2].c_str());
    return RC_ERROR;
  }
  return set_integer_result(interp, *seconds);
}

enum class Unit { Years, Months, Weeks, Days, Hours, Minutes, Seconds };

// A unit name, singular or plural, in any case.
std::optional<Unit> read_unit(std::string_view word) {
  static constexpr std::pair<const char*, Unit> kNames[] = {
      {"year", Unit::Years}, {"month", Unit::Months},   {"week", Unit::Weeks},    {"day", Unit::Days},
      {"hour", Unit::Hours}, {"minute", Unit::Minutes}, {"second", Unit::Seconds}};
  // A word ending in s matches a name either whole or with that s dropped, so "Days" and "DAY"
  // both give Days. A lone "s" never matches.
  if (word.size() > 1 && (word.back() == 's' || word.back() == 'S')) {
    for (auto [name, unit] : kNames)
      if (ascii_iequals(word, name) || ascii_iequals(word.substr(0, word.size() - 1), name)) return unit;
    return std::nullopt;
  }
  for (auto [name, unit] : kNames)
    if (ascii_iequals(word, name)) return unit;
  return std::nullopt;
}

// Adds whole calendar months: a day past the new month's end becomes its last day.
void add_months(CivilTime& t, int64_t months) {
  // Counts months from year 0, so the carry is a single division. 2024-01-31 plus 1 month gives
  // total 24289: year 2024, month 2, day clamped to 29.
  const int64_t total = t.year * 12 + (t.month - 1) + months;
  // Floors for negative totals: total -1 gives year -1, month 12.
  t.year = total >= 0 ? total / 12 : -((-total + 11) / 12);
  t.month = static_cast<int>(total - t.year * 12) + 1;
  t.day = std::min(t.day, days_in_month(t.year, t.month));
}

constexpr int64_t kMaxAmount = int64_t(1) << 40;  // keeps every sum below overflow

// clock add SECONDS ?N UNIT ...? ?-gmt BOOL?: months and years move the calendar date,
// days and weeks keep the time of day, hours and less add seconds.
ReturnCode clock_add(Interp* interp, int argc, Value* argv) {
  if (argc < 3) return quarnArgError(interp, argc, argv, "clock");
  int64_t seconds = 0;
  if (!read_whole(interp, "clock", argv[2], seconds)) return RC_ERROR;
  int last = argc;  // the options come after the amounts
  TimeOptions options;
  // -gmt is recognised only as the last pair; anywhere earlier it is read as an amount or a unit
  // and fails.
  if (argc >= 5 && std::string_view(argv[argc - 2]) == "-gmt") {
    if (!read_time_options(interp, argc, argv, argc - 2, TimeOption::GmtOnly, options)) return RC_ERROR;
    last = argc - 2;
  }
  // Amounts and units must come in pairs.
  if ((last - 3) % 2 != 0) return quarnArgError(interp, argc, argv, "clock");
  for (int i = 3; i < last; i += 2) {
    int64_t amount = 0;
    if (!read_whole(interp, "clock", argv[i], amount)) return RC_ERROR;
    std::optional<Unit> unit = read_unit(argv[i + 1]);
    if (!unit) {
      quarnError(interp, "clock: unknown unit '%s': must be %s\r\n", argv[i + 1].c_str(), kUnits);
      return RC_ERROR;
    }
    // The amount and the running seconds are both bounded before each step, so amount*3600 and
    // every later sum stay within int64.
    if (amount > kMaxAmount || amount < -kMaxAmount || seconds > kMaxAmount * 1000 || seconds < -kMaxAmount * 1000)
      return seconds_out_of_range(interp, argv[i]);
    switch (*unit) {
      // Units of an hour or less add plain seconds and skip the calendar round trip below;
      // continue moves on to the next pair.
      case Unit::Hours: seconds += amount * 3600; continue;
      case Unit::Minutes: seconds += amount * 60; continue;
      case Unit::Seconds: seconds += amount; continue;
      default: break;
    }
    // Day and longer units read the date in the chosen zone, move only the date, and keep the time
    // of day when converting back.
    std::optional<std::tm> tm = broken_down(seconds, options.gmt);
    if (!tm) return seconds_out_of_range(interp, argv[2]);
    CivilTime t = civil_of(*tm);
    if (*unit == Unit::Years || *unit == Unit::Months) {
      add_months(t, *unit == Unit::Years ? amount * 12 : amount);
    } else {
      // Days and weeks move the day count. broken_down in UTC of days*86400 turns the count back
      // into a date, and its time fields are ignored.
      const int64_t days = days_from_civil(t.year, t.month, t.day) + amount * (*unit == Unit::Weeks ? 7 : 1);
      std::optional<std::tm> date = broken_down(days * 86400, true);
      if (!date) return seconds_out_of_range(interp, argv[2]);
      const CivilTime d = civil_of(*date);
      t.year = d.year;
      t.month = d.month;
      t.day = d.day;
    }
    // Converts back in the same zone the date was read in; the result feeds the next pair.
    std::optional<int64_t> moved = seconds_of(t, options.gmt);
    if (!moved) return seconds_out_of_range(interp, argv[2]);
    seconds = *moved;
  }
  return set_integer_result(interp, seconds);
}

// clock clicks ?-milliseconds|-microseconds?: a monotonic count (microseconds by default).
ReturnCode clock_clicks(Interp* interp, int argc, Value* argv) {
  if (argc > 3) return quarnArgError(interp, argc, argv, "clock");
  const int64_t us = PlatformMicroseconds();
  // With no option, or with -microseconds, the raw count is returned.
  if (argc == 2 || std::string_view(argv[2]) == "-microseconds") return set_integer_result(interp, us);
  if (std::string_view(argv[2]) == "-milliseconds") return set_integer_result(interp, us / 1000);
  quarnError(interp, "clock: bad option '%s': must be -milliseconds or -microseconds\r\n", argv[2].c_str());
  return RC_ERROR;
}
}  // namespace

QUARN_HANDLER(quarnCommandClock) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view sub = argv[1];
  // The wall clock is read once up front, even for subcommands that never use it.
  const int64_t wall = PlatformWallMicroseconds();
  struct Reading {
    const char* name;
    int64_t divisor;
  };
  // seconds, milliseconds and microseconds share one path and differ only in the divisor.
  for (Reading r : {Reading{"seconds", 1000000}, Reading{"milliseconds", 1000}, Reading{"microseconds", 1}})
    if (sub == r.name) {
      if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
      // Floor division: a time before 1970 still counts whole units down.
      const int64_t whole = wall / r.divisor - (wall % r.divisor < 0 ? 1 : 0);
      return set_integer_result(interp, whole);
    }
  if (sub == "clicks") return clock_clicks(interp, argc, argv);
  if (sub == "format") return clock_format(interp, argc, argv);
  if (sub == "scan") return clock_scan(interp, argc, argv);
  if (sub == "add") return clock_add(interp, argc, argv);
  quarnError(interp, "%s: unknown subcommand '%s': must be %s\r\n", argv[0].c_str(), argv[1].c_str(), kSubcommands);
  return RC_ERROR;
}

// time SCRIPT ?COUNT?: runs the script COUNT times (default 1) and gives the mean time
// taken, "N microseconds per iteration" (N whole, or with up to three decimals).
QUARN_HANDLER(quarnCommandTime) {
  QUARN_MARK();
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t count = 1;
  if (argc == 3 && !read_whole(interp, argv[0], argv[2], count)) return RC_ERROR;
  // A zero or negative count runs nothing.
  if (count <= 0) return quarnSetResult(interp, "0 microseconds per iteration");
  const Value script = argv[1];  // the words may change while it runs
  const int64_t start = PlatformMicroseconds();
  for (int64_t i = 0; i < count; ++i)
    if (ReturnCode code = quarnEval(interp, script); code != RC_OK) return code;
  const int64_t total = PlatformMicroseconds() - start;
  char text[64];
  // An exact mean is printed whole; otherwise three decimals with trailing zeros trimmed. A total
  // of 10 over a count of 4 gives "2.500", then "2.5".
  if (total % count == 0) {
    std::snprintf(text, sizeof text, "%" PRId64 " microseconds per iteration", total / count);
  } else {
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(total) / static_cast<double>(count));
    std::string mean = text;
    while (mean.back() == '0') mean.pop_back();
    // The dot is left only when the three decimals round to zeros: total 2000001 over a count of
    // 1000000 gives "2.000", then "2".
    if (mean.back() == '.') mean.pop_back();
    std::snprintf(text, sizeof text, "%s microseconds per iteration", mean.c_str());
  }
  return quarnSetResult(interp, text);
}
