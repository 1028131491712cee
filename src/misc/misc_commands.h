// Handlers of the misc folder: small commands of their own, one job each, and the names
// that need a service this system does not have.
#pragma once

#include "interp/commands.h"

QUARN_HANDLER(quarnCommandUnavailable);
QUARN_HANDLER(quarnCommandInputbox);
QUARN_HANDLER(quarnCommandInputCsv);

QUARN_HANDLER(quarnCommandChain);
QUARN_HANDLER(quarnCommandOn);
QUARN_HANDLER(quarnCommandPipe);
QUARN_HANDLER(quarnCommandCompare3);

QUARN_HANDLER(quarnCommandAddslash);
QUARN_HANDLER(quarnCommandReplacechar);
QUARN_HANDLER(quarnCommandSlice);
QUARN_HANDLER(quarnCommandWcharLength);
QUARN_HANDLER(quarnCommandWcharToString);

QUARN_HANDLER(quarnCommandStatic);
QUARN_HANDLER(quarnCommandStore);
QUARN_HANDLER(quarnCommandInterp);
QUARN_HANDLER(quarnCommandUtil);
QUARN_HANDLER(quarnCommandFind);
QUARN_HANDLER(quarnCommandAutoexec);
