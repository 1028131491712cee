// Calendar arithmetic and the conversions between seconds since 1970 (UTC), broken-down
// times in local time or UTC, and serial dates (days since 1899-12-30, the fraction the
// time of day).
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

struct CivilTime {
  int64_t year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

bool is_leap_year(int64_t year);
int days_in_month(int64_t year, int month);
// Days since 1970-01-01 of a date (proleptic Gregorian); the date may be out of range
// (month 14, day 0) and is carried over.
int64_t days_from_civil(int64_t year, int64_t month, int64_t day);
// Whether the fields name a real date and time of day.
bool is_valid_civil(const CivilTime& t);
// Day of the week, 0 Sunday .. 6 Saturday.
int weekday_of(int64_t year, int month, int day);

// Seconds since 1970 of a broken-down time read as UTC or as local time (nullopt when
// the C library cannot convert it).
std::optional<int64_t> seconds_of(const CivilTime& t, bool gmt);
// Broken-down time of seconds since 1970, in UTC or local time; nullopt out of range.
std::optional<std::tm> broken_down(int64_t seconds, bool gmt);
CivilTime civil_of(const std::tm& tm);

// Serial dates.
inline constexpr int64_t kSerialEpochDays = -25569;  // 1899-12-30 in days since 1970
double serial_of(const CivilTime& t);
// The date and time a serial date stands for (to the nearest second); nullopt when out of range.
std::optional<CivilTime> civil_of_serial(double serial);

// Reads "YYYY-MM-DD", optionally followed by a blank or "T" and "HH:MM" or "HH:MM:SS"
// ("/" may stand for "-"); nullopt unless the whole text is such a real date.
std::optional<CivilTime> read_iso_date(std::string_view text);
