// Handlers of the screen commands (cursor, colours, clearing, frames, console window,
// display size) and of the `file` command.
#pragma once

#include "interp/commands.h"

// An ensemble's report of a subcommand it does not know: the command, then the word.
inline constexpr char kInvalidSubcommandMessage[] = "%s: Invalid command '%s'\r\n";

QUARN_HANDLER(quarnCommandGotoXY);
QUARN_HANDLER(quarnCommandTextColor);
QUARN_HANDLER(quarnCommandCls);
QUARN_HANDLER(quarnCommandBox);
QUARN_HANDLER(quarnCommandConsole);
QUARN_HANDLER(quarnCommandScreen);
QUARN_HANDLER(quarnCommandFile);
