// Handlers of the screen commands (cursor, colours, clearing, frames, console window,
// display size).
#pragma once

#include <string_view>
#include <vector>

#include "interp/commands.h"

QUARN_HANDLER(quarnCommandGotoXY);
QUARN_HANDLER(quarnCommandTextColor);
QUARN_HANDLER(quarnCommandCls);
QUARN_HANDLER(quarnCommandBox);
QUARN_HANDLER(quarnCommandConsole);
// The subcommand names, for `help`.
std::vector<std::string_view> quarnConsoleSubcommands();
QUARN_HANDLER(quarnCommandScreen);
