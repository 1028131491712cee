// Registration table of the screen commands.
#include "screen/screen_commands.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
// Each row ties a script command name to its handler. The trailing null row is a sentinel that the
// registration call leaves out.
const CommandSpec kCommands[] = {
    {"box", quarnCommandBox},
    {"cls", quarnCommandCls},
    {"console", quarnCommandConsole},
    {"gotoxy", quarnCommandGotoXY},
    {"screen", quarnCommandScreen},
    {"textcolor", quarnCommandTextColor},
    {nullptr, nullptr},
};
}  // namespace

// Drops the last row, so only the six real handlers are registered.
void quarnRegisterScreenCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
