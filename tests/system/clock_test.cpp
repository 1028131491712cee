// clock: the readings, format and scan (with a round trip of random times), add with its
// calendar units, time, and the errors.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/script_harness.h"

// Each row gives the script, its expected printed output, its expected result and its completion
// code.
TEST(ClockTest, FormatScanAndAdd) {
  // Worked adds: 3 days is 3 × 86400 = 259200; 1 month from 1970-01-01 is 31 days, or 2678400; -1
  // day 2 hours 30 Minutes 5 seconds is -86400 + 7200 + 1800 + 5 = -77395; 1 week and 1970's
  // 365-day year is 604800 + 31536000 = 32140800. Unit names match regardless of case, and with no
  // units the time comes back unchanged. The +0100 zone moves 01:00 back to the same second as day
  // 060 of 2024 at midnight GMT.
  ExpectScriptCases({
      {"clock format 0 -format \"%Y-%m-%d %H:%M:%S\" -gmt 1", "", "1970-01-01 00:00:00", 0},
      {"clock scan \"1970-01-01 00:00:00\" -format \"%Y-%m-%d %H:%M:%S\" -gmt 1", "", "0", 0},
      {"clock scan \"1970-01-01 00:00:00\" -gmt 1", "", "0", 0},
      {"clock format 86399 -gmt true", "", "Thu Jan 01 23:59:59 GMT 1970", 0},
      {"clock format 0 -format {%j %a %b %A %B %y %Z %z %s %%} -gmt 1", "", "001 Thu Jan Thursday January 70 GMT +0000 0 %",
       0},
      {"clock format -86400 -format %Y-%m-%d -gmt 1", "", "1969-12-31", 0},
      {"clock format 0 -format {} -gmt 1", "", "", 0},
      {"clock scan {Thu Jan 01 23:59:59 GMT 1970} -format {%a %b %d %H:%M:%S %Z %Y} -gmt 1", "", "86399", 0},
      {"clock scan {2024-02-29 01:00 +0100} -format {%Y-%m-%d %H:%M %z}", "", "1709164800", 0},
      {"clock scan {12/31/99 11:30 pm} -format {%m/%d/%y %I:%M %p} -gmt 1", "", "946683000", 0},
      {"clock scan {2024 060} -format {%Y %j} -gmt 1", "", "1709164800", 0},
      {"clock scan 1234567 -format %s", "", "1234567", 0},
      {"clock add 0 3 days -gmt 1", "", "259200", 0},
      {"clock add 0 1 month -gmt 1", "", "2678400", 0},
      {"clock add 0 -1 day 2 hours 30 Minutes 5 seconds -gmt 1", "", "-77395", 0},
      {"clock add 0 1 week 1 year -gmt 1", "", "32140800", 0},
      // 2024-01-31 plus a month is the last day of February.
      {"clock format [clock add 1706659200 1 month -gmt 1] -format %Y-%m-%d -gmt 1", "", "2024-02-29", 0},
      {"clock format [clock add 1709164800 -1 year -gmt 1] -format %Y-%m-%d -gmt 1", "", "2023-02-28", 0},
      {"clock add 42", "", "42", 0},
  });
}

TEST(ClockTest, ReadingsMoveWithTheClock) {
  // sleep takes milliseconds, so a 2 ms sleep reads as 2000 microseconds, and plain clicks count
  // in microseconds (3 ms gives 3000). The checks expect these exact differences.
  ExpectScriptCases({
      {"set a [clock milliseconds]; sleep 1500; - [clock milliseconds] $a", "", "1500", 0},
      {"set a [clock microseconds]; sleep 2; - [clock microseconds] $a", "", "2000", 0},
      {"set a [clock clicks]; sleep 3; - [clock clicks] $a", "", "3000", 0},
      {"set a [clock clicks -milliseconds]; sleep 3; - [clock clicks -milliseconds] $a", "", "3", 0},
      {"> [clock seconds] 1700000000", "", "1", 0},
  });
}

TEST(ClockTest, Errors) {
  // Each error prints the command name, the message, a space and CR LF, with an empty result and
  // code 1. Unknown subcommands, options and units list the accepted ones, and out-of-range
  // seconds or unit counts echo the offending number.
  ExpectScriptCases({
      {"clock foo",
       "clock: unknown subcommand 'foo': must be add, clicks, format, microseconds, milliseconds, scan or seconds \r\n",
       "", 1},
      {"clock format abc", "clock: expected integer but got 'abc' \r\n", "", 1},
      {"clock format 0 -gmt maybe", "clock: expected boolean value but got 'maybe' \r\n", "", 1},
      {"clock format 0 -zone x", "clock: bad option '-zone': must be -format FORMAT or -gmt BOOLEAN \r\n", "", 1},
      {"clock format 999999999999999999", "clock: seconds out of range '999999999999999999' \r\n", "", 1},
      {"clock scan 2024-02-30 -gmt 1", "clock: unable to convert date-time string '2024-02-30' \r\n", "", 1},
      {"clock scan {2024-01-01 x} -format %Y-%m-%d", "clock: unable to convert date-time string '2024-01-01 x' \r\n",
       "", 1},
      {"clock scan garbage", "clock: unable to convert date-time string 'garbage' \r\n", "", 1},
      {"clock add 0 3 fortnights",
       "clock: unknown unit 'fortnights': must be years, months, weeks, days, hours, minutes or seconds \r\n", "", 1},
      {"clock add 0 3 days -gmt 1 -format x", "clock: expected integer but got '-gmt' \r\n", "", 1},
      {"clock clicks -hours", "clock: bad option '-hours': must be -milliseconds or -microseconds \r\n", "", 1},
      {"clock add 0 999999999999999999 years", "clock: seconds out of range '999999999999999999' \r\n", "", 1},
  });
}

// Ten thousand random times from year 1 to 9999 read back from two formats.
TEST(ClockTest, FormatAndScanRoundTrip) {
  // A fixed seed draws the same ten thousand times on every run.
  std::mt19937_64 draw(20261215);
  std::uniform_int_distribution<int64_t> seconds(-62135596800, 253402300799);
  std::string list;
  // The times are joined with spaces into one list, so a single script checks them all.
  for (int i = 0; i < 10000; ++i) list += std::to_string(seconds(draw)) + " ";
  for (const char* format : {"{%Y-%m-%d %H:%M:%S}", "{%a %b %d %H:%M:%S %Z %Y}", "{%Y %j %I:%M:%S %p}"}) {
    // Each time is formatted and then scanned back in GMT with the same format, and any time that
    // differs is appended to bad, which the script returns. An empty result therefore means every
    // time round-tripped, including through the day-of-year format with a 12-hour clock.
    const std::string script = "set bad {}; foreach s {" + list + "} { set f " + format +
                               "; if {ne [clock scan [clock format $s -format $f -gmt 1] -format $f -gmt 1] $s} "
                               "{lappend bad $s} }; set bad";
    ScriptOutcome got = RunScript(script);
    EXPECT_EQ(got.code, 0) << format;
    EXPECT_EQ(got.result, "") << format;
  }
}

TEST(TimeTest, MeanPerIteration) {
  // time reports the mean microseconds per iteration, and with no count the body runs once. A
  // count of 0 or less never runs the body and reports 0. An error in the body ends time with the
  // body's message as the result and code 1.
  ExpectScriptCases({
      {"time {sleep 10} 3", "", "10000 microseconds per iteration", 0},
      {"time {sleep 1}", "", "1000 microseconds per iteration", 0},
      {"set n 0; time {incr n} 0; list [time {incr n} -2] $n", "", "{0 microseconds per iteration} 0", 0},
      {"set n 0; time {incr n} 5; set n", "", "5", 0},
      {"set n 0; time {incr n; sleep 1} 3; set n", "", "3", 0},
      {"time {error boom} 3", "", "boom", 1},
      {"time {} x", "time: expected integer but got 'x' \r\n", "", 1},
  });
}
