// Usage lines of this folder's commands.
#include "interp/usage.h"

namespace {
// Each entry pairs a command name with its usage line, and the names appear in byte order. Names
// that only fail on this platform, and aliases such as free/sysfree and is_admin/is_elevated, have
// entries of their own. A {nullptr, nullptr} entry ends the array.
const CommandUsage kSystemUsage[] = {
    {"after", "after ms ?script ...? | after idle script ... | after cancel id|script ... | after info ?id?"},
    {"clock", "clock seconds|milliseconds|microseconds|clicks | clock format seconds ?-format f? ?-gmt bool? | "
              "clock scan text ?-format f? ?-gmt bool? | clock add seconds ?n unit ...? ?-gmt bool?"},
    {"ctime_to_double", "ctime_to_double seconds ?-gmt bool?"},
    {"date", "date ?-format f? ?-gmt bool?"},
    {"date_to_ctime", "date_to_ctime {yyyy-mm-dd ?hh:mm:ss?} ?-gmt bool?"},
    {"dateserial", "dateserial year month day ?hour minute second?"},
    {"day_of_week", "day_of_week ?yyyy-mm-dd | year month day?"},
    {"doevents", "doevents"},
    {"double_to_ctime", "double_to_ctime serial ?-gmt bool?"},
    {"elevate", "elevate (not available on this platform)"},
    {"free", "free"},
    {"get_win_error", "get_win_error ?code?"},
    {"getenv", "getenv name ?default?"},
    {"getsid", "getsid"},
    {"hostname", "hostname"},
    {"is_admin", "is_admin"},
    {"is_date", "is_date text"},
    {"is_dst", "is_dst ?seconds?"},
    {"is_elevated", "is_elevated"},
    {"is_leapyear", "is_leapyear ?year?"},
    {"iso_to_double", "iso_to_double {yyyy-mm-dd ?hh:mm:ss?}"},
    {"lib", "lib (not available on this platform)"},
    {"load", "load (not available on this platform)"},
    {"mem_used", "mem_used"},
    {"now", "now"},
    {"pid", "pid"},
    {"sc", "sc (not available on this platform)"},
    {"setenv", "setenv name ?value?"},
    {"sysfree", "sysfree"},
    {"ticks", "ticks"},
    {"tid", "tid"},
    {"time", "time script ?count?"},
    {"timer", "timer start|elapsed|stop name"},
    {"username", "username"},
    {"vwait", "vwait name"},
    {"win_error", "win_error ?code?"},
    {nullptr, nullptr},
};
}  // namespace

// The span leaves out the final null entry by taking one less than the array's size, so callers
// iterate only over real commands.
std::span<const CommandUsage> quarnSystemUsage() { return std::span(kSystemUsage, std::size(kSystemUsage) - 1); }
