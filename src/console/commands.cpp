// Registration table of this folder's commands.
#include "console/output_commands.h"
#include "console/screen_commands.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
const CommandSpec kCommands[] = {
    {"box", quarnCommandBox},
    {"clreol", quarnCommandClrEol},
    {"cls", quarnCommandCls},
    {"console", quarnCommandConsole},
    {"echo", quarnCommandEcho},
    {"file", quarnCommandFile},
    {"flush", quarnCommandFlush},
    {"format", quarnCommandFormat},
    {"gotoxy", quarnCommandGotoXY},
    {"newline", quarnCommandNewline},
    {"printf", quarnCommandPrintf},
    {"puts", quarnCommandPuts},
    {"screen", quarnCommandScreen},
    {"textcolor", quarnCommandTextColor},
    {nullptr, nullptr},
};
}  // namespace

void quarnRegisterConsoleCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
