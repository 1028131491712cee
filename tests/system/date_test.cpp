// The serial dates (days since 1899-12-30) and their conversions, the calendar tests,
// and local time under a zone with summer time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "common/script_harness.h"
#include "strings/arg_errors.h"

// Runs a test in a given time zone and puts the old one back.
class ZoneFixture : public ::testing::Test {
 protected:
  // Sets TZ and calls tzset so the C library's local-time functions reread the zone; any previous
  // value is kept for TearDown.
  void use_zone(const char* zone) {
    // An unset TZ leaves saved_ empty, which TearDown takes as a sign to unset TZ again rather
    // than set it to an empty string.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  // Runs after each test of the fixture, failed ones included, so no later test inherits the
  // summer-time zone; tzset again makes the restored value take effect.
  void TearDown() override {
    if (saved_) setenv("TZ", saved_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  // Empty when TZ was unset before use_zone, or when use_zone was never called.
  std::optional<std::string> saved_;
};

// is_leapyear follows the Gregorian rule: divisible by 4, except centuries not divisible by 400,
// so 1900 and 2100 give 0 and 2000 gives 1; -4 divides by 4 and also counts. A year that is not an
// integer is an error with code 1.
TEST(DateTest, LeapYears) {
  ExpectScriptCases({
      {"is_leapyear 1900", "", "0", 0},
      {"is_leapyear 2000", "", "1", 0},
      {"is_leapyear 2024", "", "1", 0},
      {"is_leapyear 2100", "", "0", 0},
      {"is_leapyear 2023", "", "0", 0},
      {"is_leapyear -4", "", "1", 0},
      {"is_leapyear MMXXIV", "is_leapyear: expected integer but got 'MMXXIV' \r\n", "", 1},
  });
}

// Serials count days from 1899-12-30, with the time of day as the fraction: 2000-01-01 is 36524
// days after 1900-01-01 plus the two days from 1899-12-30, so 36526, and 12:00 adds 0.5.
// Out-of-range parts roll over: month 13 of 2000 is January 2001, and day 0 of March is the last
// day of February. 25569 is 1970-01-01, so with -gmt a serial of 25569.5 is 43200 seconds. 1e400
// overflows a double and is refused as a number, while 999999999999.5 parses but is rejected as
// out of range.
TEST(DateTest, SerialDates) {
  ExpectScriptCases({
      {"dateserial 2000 1 1", "", "36526.000000000000000", 0},
      {"iso_to_double 2000-01-01", "", "36526.000000000000000", 0},
      {"eq [dateserial 2000 1 1] [iso_to_double 2000-01-01]", "", "1", 0},
      {"eq [dateserial 2024 2 29 18 0 0] [iso_to_double {2024-02-29 18:00:00}]", "", "1", 0},
      {"dateserial 1899 12 30", "", "0.000000000000000", 0},
      {"dateserial 1899 12 29", "", "-1.000000000000000", 0},
      {"eq [dateserial 2000 13 1] [dateserial 2001 1 1]", "", "1", 0},
      {"eq [dateserial 2000 3 0] [iso_to_double 2000-02-29]", "", "1", 0},
      {"iso_to_double {2000-01-01 12:00}", "", "36526.500000000000000", 0},
      {"iso_to_double 2000-01-01T06:00:00", "", "36526.250000000000000", 0},
      {"ctime_to_double 0 -gmt 1", "", "25569.000000000000000", 0},
      {"double_to_ctime 25569.5 -gmt 1", "", "43200", 0},
      {"double_to_ctime [ctime_to_double 1700000000 -gmt 1] -gmt 1", "", "1700000000", 0},
      {"date_to_ctime 1970-01-02 -gmt 1", "", "86400", 0},
      {"date_to_ctime {2024-02-29 12:34:56} -gmt yes", "", "1709210096", 0},
      {"iso_to_double 2023-02-29", "iso_to_double: invalid date '2023-02-29' \r\n", "", 1},
      {"date_to_ctime tomorrow", "date_to_ctime: invalid date 'tomorrow' \r\n", "", 1},
      {"double_to_ctime 1e400", "double_to_ctime: expected number but got '1e400' \r\n", "", 1},
      {"double_to_ctime 999999999999.5", "double_to_ctime: date out of range \r\n", "", 1},
  });
  // Each line gives its command one word too few or too many, such as dateserial without a day or
  // now with an argument.
  ExpectWrongArgCounts({"dateserial 2000 1", "iso_to_double", "is_date a b", "day_of_week 2000 1", "now 1"});
}

// day_of_week numbers Sunday as 0, so 2000-01-01, a Saturday, is 6 and 1970-01-01, a Thursday, is
// 4; it takes either three numbers or one date. is_date accepts / as well as -, but not hour 24, a
// trailing space, an unpadded day or an empty text. The last case checks that now minus the clock
// seconds as a serial is below 0.0001 of a day.
TEST(DateTest, DaysAndDates) {
  ExpectScriptCases({
      {"day_of_week 2000 1 1", "", "6", 0},
      {"day_of_week 1970-01-01", "", "4", 0},
      {"day_of_week 2026-12-13", "", "0", 0},
      {"day_of_week 2023 2 29", "day_of_week: invalid date 2023 2 29 \r\n", "", 1},
      {"is_date 2024-02-29", "", "1", 0},
      {"is_date {2024-02-29 23:59:59}", "", "1", 0},
      {"is_date 2024/02/29", "", "1", 0},
      {"is_date 2023-02-29", "", "0", 0},
      {"is_date 2024-13-01", "", "0", 0},
      {"is_date {2024-01-01 24:00}", "", "0", 0},
      {"is_date {2024-01-01 }", "", "0", 0},
      {"is_date 2024-01-1", "", "0", 0},
      {"is_date {}", "", "0", 0},
      {"set d [date]; is_date $d", "", "1", 0},
      {"string length [date -format %Y]", "", "4", 0},
      {"< [- [now] [ctime_to_double [clock seconds]]] 0.0001", "", "1", 0},
  });
}

// Without -gmt the conversions use local time: 1719792000 is midnight UTC on 2024-07-01 and 01:00
// in summer time, so its serial is 45474 plus 1/24, and local midnight of that day is an hour
// earlier at 1719788400. Across the 31 March change, clock add by 1 day keeps 12:00 while 24 hours
// lands on 13:00.
TEST_F(ZoneFixture, LocalTimeFollowsTheZone) {
  // A POSIX TZ rule: offset 0, one hour ahead from 01:00 on the last Sunday of March until the
  // last Sunday of October.
  use_zone("GMT0BST,M3.5.0/1,M10.5.0");
  ExpectScriptCases({
      {"is_dst 1719792000", "", "1", 0},  // 2024-07-01
      {"is_dst 1704067200", "", "0", 0},  // 2024-01-01
      {"clock format 1719792000 -format %H:%M%z", "", "01:00+0100", 0},
      {"clock format 1719792000 -format %H:%M -gmt 1", "", "00:00", 0},
      {"clock scan {2024-07-01 01:00}", "", "1719792000", 0},
      {"ctime_to_double 1719792000", "", "45474.041666666664241", 0},
      {"double_to_ctime [ctime_to_double 1719792000]", "", "1719792000", 0},
      {"date_to_ctime 2024-07-01", "", "1719788400", 0},
      // Across the change to summer time a day keeps the time of day; 24 hours do not.
      {"clock format [clock add 1711800000 1 day] -format {%d %H:%M}", "", "31 12:00", 0},
      {"clock format [clock add 1711800000 24 hours] -format {%d %H:%M}", "", "31 13:00", 0},
  });
}
