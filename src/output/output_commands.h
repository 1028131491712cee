// Handlers of the output commands: puts, echo, format, printf, newline, clreol, flush.
#pragma once

#include "interp/commands.h"

QUARN_HANDLER(quarnCommandPuts);
QUARN_HANDLER(quarnCommandEcho);
QUARN_HANDLER(quarnCommandFormat);
QUARN_HANDLER(quarnCommandPrintf);
QUARN_HANDLER(quarnCommandNewline);
QUARN_HANDLER(quarnCommandClrEol);
QUARN_HANDLER(quarnCommandFlush);
