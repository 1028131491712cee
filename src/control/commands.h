// Handlers of the procedure, flow-control and termination commands.
#pragma once

#include <string>
#include <vector>

#include "interp/commands.h"

// help
QUARN_HANDLER(quarnCommandHelp);
// Shows the lines `help` writes, while set (the interactive shell pages them); null: they
// are written as they are.
using HelpPager = void (*)(const std::vector<std::string>& lines);
extern HelpPager quarn_help_pager;
// procedures
QUARN_HANDLER(quarnCommandProc);
QUARN_HANDLER(quarnCommandSub);
QUARN_HANDLER(quarnCommandReturn);
QUARN_QUICK(quarnQuickReturn);  // return ?value?
QUARN_HANDLER(quarnCommandLevel);
// conditionals and loops
QUARN_HANDLER(quarnCommandIf);
QUARN_QUICK(quarnQuickIf);
QUARN_HANDLER(quarnCommandWhile);
QUARN_HANDLER(quarnCommandDo);
QUARN_HANDLER(quarnCommandFor);
QUARN_HANDLER(quarnCommandLoop);
QUARN_HANDLER(quarnCommandFloop);
QUARN_HANDLER(quarnCommandForeach);
QUARN_HANDLER(quarnCommandSwitch);
QUARN_HANDLER(quarnCommandBreak);  // break and continue
// termination and jumps
QUARN_HANDLER(quarnCommandExit);
QUARN_HANDLER(quarnCommandDie);
QUARN_HANDLER(quarnCommandStop);
QUARN_HANDLER(quarnCommandHalt);  // halt and resume
QUARN_HANDLER(quarnCommandCall);
QUARN_HANDLER(quarnCommandGosub);
QUARN_HANDLER(quarnCommandGoto);
QUARN_HANDLER(quarnCommandGotoBlock);
QUARN_HANDLER(quarnCommandSleep);
QUARN_HANDLER(quarnCommandDot);
