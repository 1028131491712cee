// Registration table of this folder's commands.
#include "interp/builtins.h"
#include "interp/interp.h"
#include "system/system_commands.h"

namespace {
// Pairs each script command name with its handler; several names share one. elevate, lib, load and
// sc go to quarnCommandNotAvailable, free and sysfree share a handler, as do is_admin and
// is_elevated, and get_win_error and win_error. The nullptr pair ends the table.
const CommandSpec kCommands[] = {
    {"after", quarnCommandAfter},
    {"clock", quarnCommandClock},
    {"ctime_to_double", quarnCommandCtimeToDouble},
    {"date", quarnCommandDate},
    {"date_to_ctime", quarnCommandDateToCtime},
    {"dateserial", quarnCommandDateSerial},
    {"day_of_week", quarnCommandDayOfWeek},
    {"doevents", quarnCommandDoEvents},
    {"double_to_ctime", quarnCommandDoubleToCtime},
    {"elevate", quarnCommandNotAvailable},
    {"free", quarnCommandSysFree},
    {"get_win_error", quarnCommandWinError},
    {"getenv", quarnCommandGetenv},
    {"getsid", quarnCommandGetsid},
    {"hostname", quarnCommandHostname},
    {"is_admin", quarnCommandIsAdmin},
    {"is_date", quarnCommandIsDate},
    {"is_dst", quarnCommandIsDst},
    {"is_elevated", quarnCommandIsAdmin},
    {"is_leapyear", quarnCommandIsLeapYear},
    {"iso_to_double", quarnCommandIsoToDouble},
    {"lib", quarnCommandNotAvailable},
    {"load", quarnCommandNotAvailable},
    {"mem_used", quarnCommandMemUsed},
    {"now", quarnCommandNow},
    {"pid", quarnCommandPid},
    {"sc", quarnCommandNotAvailable},
    {"setenv", quarnCommandSetenv},
    {"sysfree", quarnCommandSysFree},
    {"ticks", quarnCommandTicks},
    {"tid", quarnCommandTid},
    {"time", quarnCommandTime},
    {"timer", quarnCommandTimer},
    {"username", quarnCommandUsername},
    {"vwait", quarnCommandVwait},
    {"win_error", quarnCommandWinError},
    {nullptr, nullptr},
};
}  // namespace

void quarnRegisterSystemCommands(Interp* interp) {
  // The span leaves out the nullptr sentinel, so an entry placed after it would never be
  // registered.
  quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1));
}
