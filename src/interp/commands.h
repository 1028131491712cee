// Handlers of the interpreter core's commands.
#pragma once

#include <string>

#include "interp/interp.h"

#define QUARN_HANDLER(name) ReturnCode name(Interp* interp, int argc, Value* argv, void* private_data)
#define QUARN_QUICK(name) bool name(Interp* interp, int argc, QuickWords argv, ReturnCode& code)

// An ensemble's report of a subcommand it does not know: the command, then the word.
inline constexpr char kInvalidSubcommandMessage[] = "%s: Invalid command '%s'\r\n";

// evaluation
QUARN_HANDLER(quarnCommandEval);
QUARN_HANDLER(quarnCommandSubst);
// variables
QUARN_HANDLER(quarnCommandSet);
QUARN_QUICK(quarnQuickSet);
DirectOp quarnDirectSet(std::string_view name, int argc, std::string_view);
QUARN_HANDLER(quarnCommandGlobal);
QUARN_HANDLER(quarnCommandUpvar);
QUARN_HANDLER(quarnCommandUplevel);
QUARN_HANDLER(quarnCommandUnset);
QUARN_HANDLER(quarnCommandConst);
QUARN_HANDLER(quarnCommandSetResult);
// registry
QUARN_HANDLER(quarnCommandIsCommand);
QUARN_HANDLER(quarnCommandCommands);
QUARN_HANDLER(quarnCommandProcs);
QUARN_HANDLER(quarnCommandIsActive);
QUARN_HANDLER(quarnCommandAlias);
QUARN_HANDLER(quarnCommandRename);
QUARN_HANDLER(quarnCommandUndef);
// errors
QUARN_HANDLER(quarnCommandCatch);
QUARN_HANDLER(quarnCommandTry);
QUARN_HANDLER(quarnCommandError);
// options
QUARN_HANDLER(quarnCommandOption);
