// Registration table of the procedure, flow-control and termination commands.
#include "control/commands.h"

#include "interp/builtins.h"
#include "interp/direct_loop.h"

namespace {
const CommandSpec kCommands[] = {
    {"proc", quarnCommandProc},
    {"sub", quarnCommandSub},
    {"return", quarnCommandReturn, quarnQuickReturn},
    {"level", quarnCommandLevel},
    {"if", quarnCommandIf, quarnQuickIf},
    {"while", quarnCommandWhile},
    {"do", quarnCommandDo},
    {"for", quarnCommandFor},
    {"loop", quarnCommandLoop},
    {"floop", quarnCommandFloop},
    {"foreach", quarnCommandForeach},
    {"switch", quarnCommandSwitch},
    {"break", quarnCommandBreak},
    {"continue", quarnCommandBreak},
    {"die", quarnCommandDie},
    {"stop", quarnCommandStop},
    {"halt", quarnCommandHalt},
    {"resume", quarnCommandHalt},
    {"call", quarnCommandCall},
    {"gosub", quarnCommandGosub},
    {"goto", quarnCommandGoto},
    {"goto_block", quarnCommandGotoBlock},
    {"sleep", quarnCommandSleep},
    {".", quarnCommandDot},
    {"help", quarnCommandHelp},
};
}  // namespace

void quarnRegisterControlCommands(Interp* interp) {
  quarn_if_quick = quarnQuickIf;  // loops run a guard body as `if` does
  quarnRegisterTable(interp, kCommands);
}

// `exit` is registered last, and only when the caller does not omit it.
void quarnRegisterExitCommand(Interp* interp) { quarnRegisterCommand(interp, "exit", quarnCommandExit); }
