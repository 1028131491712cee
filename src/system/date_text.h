// Dates as text: formatting seconds since 1970 with strftime-style conversions, and
// reading such text back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* kDefaultClockFormat = "%a %b %d %H:%M:%S %Z %Y";
// Longest format accepted: its output is bounded by a fixed multiple of it.
inline constexpr size_t kMaxFormatBytes = 4096;

// The time in local time or UTC through strftime; "%s" gives the seconds themselves.
// nullopt when the seconds are out of range.
std::optional<std::string> format_time(int64_t seconds, std::string_view format, bool gmt);
// Reads text laid out by the format (%Y %m %d %e %H %I %M %S %j %y %b %B %h %a %A %p %s %z %Z %%;
// blanks match any run of blanks) back into seconds since 1970; the fields must name a real
// date. Without a format, "YYYY-MM-DD ?HH:MM?:SS??" is read. nullopt when it cannot.
std::optional<int64_t> scan_time(std::string_view text, std::optional<std::string_view> format, bool gmt);
