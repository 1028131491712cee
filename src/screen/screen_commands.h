// Handlers of the screen commands (cursor, colours, clearing, frames, console window,
// display size).
#pragma once

#include "interp/commands.h"

QUARN_HANDLER(quarnCommandGotoXY);
QUARN_HANDLER(quarnCommandTextColor);
QUARN_HANDLER(quarnCommandCls);
QUARN_HANDLER(quarnCommandBox);
QUARN_HANDLER(quarnCommandConsole);
QUARN_HANDLER(quarnCommandScreen);
