// Registration table of the interpreter core's commands.
#include "interp/commands.h"

#include "interp/builtins.h"

namespace {
// "=", "set" and "variable" share the same handler, quick form and direct operation, so they
// behave alike. The other commands register only a full handler.
const CommandSpec kCommands[] = {
    {"eval", quarnCommandEval},
    {"subst", quarnCommandSubst},
    {"=", quarnCommandSet, quarnQuickSet, quarnDirectSet},
    {"set", quarnCommandSet, quarnQuickSet, quarnDirectSet},
    {"variable", quarnCommandSet, quarnQuickSet, quarnDirectSet},
    {"const", quarnCommandConst},
    {"global", quarnCommandGlobal},
    {"setresult", quarnCommandSetResult},
    {"unset", quarnCommandUnset},
    {"uplevel", quarnCommandUplevel},
    {"upvar", quarnCommandUpvar},
    {"alias", quarnCommandAlias},
    {"commands", quarnCommandCommands},
    {"is_active", quarnCommandIsActive},
    {"is_command", quarnCommandIsCommand},
    {"procs", quarnCommandProcs},
    {"rename", quarnCommandRename},
    {"undef", quarnCommandUndef},
    {"catch", quarnCommandCatch},
    {"error", quarnCommandError},
    {"try", quarnCommandTry},
    {"option", quarnCommandOption},
};
}  // namespace

// The whole table is passed as an array, so a row added above is registered with no further change
// here.
void quarnRegisterInterpCommands(Interp* interp) { quarnRegisterTable(interp, kCommands); }
