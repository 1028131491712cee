// Handlers of the time, event and system commands.
#pragma once

#include "interp/commands.h"

// Reports a failed system call: the command's name and the message for errno.
ReturnCode errno_error(Interp* interp, const Value& command);

// clock and time
QUARN_HANDLER(quarnCommandClock);
QUARN_HANDLER(quarnCommandTime);
// dates
QUARN_HANDLER(quarnCommandDate);
QUARN_HANDLER(quarnCommandNow);
QUARN_HANDLER(quarnCommandDateSerial);
QUARN_HANDLER(quarnCommandCtimeToDouble);
QUARN_HANDLER(quarnCommandDoubleToCtime);
QUARN_HANDLER(quarnCommandDateToCtime);
QUARN_HANDLER(quarnCommandIsoToDouble);
QUARN_HANDLER(quarnCommandDayOfWeek);
QUARN_HANDLER(quarnCommandIsLeapYear);
QUARN_HANDLER(quarnCommandIsDst);
QUARN_HANDLER(quarnCommandIsDate);
// stopwatches
QUARN_HANDLER(quarnCommandTicks);
QUARN_HANDLER(quarnCommandTimer);
// events
QUARN_HANDLER(quarnCommandAfter);
QUARN_HANDLER(quarnCommandVwait);
QUARN_HANDLER(quarnCommandDoEvents);
// environment and process
QUARN_HANDLER(quarnCommandGetenv);
QUARN_HANDLER(quarnCommandSetenv);
QUARN_HANDLER(quarnCommandHostname);
QUARN_HANDLER(quarnCommandUsername);
QUARN_HANDLER(quarnCommandPid);
QUARN_HANDLER(quarnCommandTid);
QUARN_HANDLER(quarnCommandGetsid);
QUARN_HANDLER(quarnCommandIsAdmin);
QUARN_HANDLER(quarnCommandMemUsed);
QUARN_HANDLER(quarnCommandSysFree);
QUARN_HANDLER(quarnCommandWinError);
// names of the other platform
QUARN_HANDLER(quarnCommandNotAvailable);
