// Registration table of the keyboard, message box, sound, random and banner commands.
#include "devices/device_commands.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
// Each entry pairs a command name with its handler. The final null entry marks the end and is not
// a command.
const CommandSpec kCommands[] = {
    {"beep", quarnCommandBeep},
    {"getkey", quarnCommandGetkey},
    {"inkey", quarnCommandInkey},
    {"input", quarnCommandInput},
    {"logo", quarnCommandLogo},
    {"lrand", quarnCommandLrand},
    {"msgbox", quarnCommandMsgbox},
    {"pause", quarnCommandPause},
    {"play_wav", quarnCommandPlayWav},
    {"prompt", quarnCommandPrompt},
    {"rnd", quarnCommandRnd},
    {"rndseq", quarnCommandRndseq},
    {"srand", quarnCommandSrand},
    {"stop_wav", quarnCommandStopWav},
    {"waitkey", quarnCommandWaitkey},
    {nullptr, nullptr},
};
}  // namespace

// The count drops the final null entry, so the registration table never sees a null name or
// handler.
void quarnRegisterDevicesCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
