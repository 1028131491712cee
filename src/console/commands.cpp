// Registration table of this folder's commands.
#include "console/device_commands.h"
#include "console/output_commands.h"
#include "console/screen_commands.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
// Maps each script command name to its handler. The table ends in a {nullptr, nullptr} entry, so a
// new command must go on a line above that last entry.
const CommandSpec kCommands[] = {
    {"box", quarnCommandBox},
    {"beep", quarnCommandBeep},
    {"clreol", quarnCommandClrEol},
    {"cls", quarnCommandCls},
    {"console", quarnCommandConsole},
    {"echo", quarnCommandEcho},
    {"file", quarnCommandFile},
    {"flush", quarnCommandFlush},
    {"format", quarnCommandFormat},
    {"gotoxy", quarnCommandGotoXY},
    {"getkey", quarnCommandGetkey},
    {"inkey", quarnCommandInkey},
    {"input", quarnCommandInput},
    {"logo", quarnCommandLogo},
    {"lrand", quarnCommandLrand},
    {"msgbox", quarnCommandMsgbox},
    {"newline", quarnCommandNewline},
    {"pause", quarnCommandPause},
    {"play_wav", quarnCommandPlayWav},
    {"printf", quarnCommandPrintf},
    {"prompt", quarnCommandPrompt},
    {"puts", quarnCommandPuts},
    {"screen", quarnCommandScreen},
    {"textcolor", quarnCommandTextColor},
    {"rnd", quarnCommandRnd},
    {"rndseq", quarnCommandRndseq},
    {"srand", quarnCommandSrand},
    {"stop_wav", quarnCommandStopWav},
    {"waitkey", quarnCommandWaitkey},
    {nullptr, nullptr},
};
}  // namespace

// The size minus one registers every entry except the final null pair; quarnRegisterTable gets a
// span and never sees that entry.
void quarnRegisterConsoleCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
