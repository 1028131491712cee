// Registration table of the debugging and introspection commands.
#include "debug/commands.h"

#include "interp/builtins.h"

namespace {
// Each entry names a command and its handler; info alone fills a fourth member, quarnDirectInfo,
// with a null third member written between them, so info can also be answered by the direct form
// that quarnDirectInfo picks.
const CommandSpec kDebugCommands[] = {
    {"debug", quarnCommandDebug},
    {"trace", quarnCommandTrace},
    {"watch", quarnCommandWatch},
    {"assert", quarnCommandAssert},
    {"info", quarnCommandInfo, nullptr, quarnDirectInfo},
    {"defined", quarnCommandDefined},
    {"is_proc", quarnCommandIsProc},
    {"is_set", quarnCommandIsSet},
    {"is_array", quarnCommandIsArray},
    {"is_const", quarnCommandIsConst},
    {"is_static", quarnCommandIsStatic},
    {"type", quarnCommandType},
    {"sizeof", quarnCommandSizeof},
    {"varname", quarnCommandVarname},
    {"vars", quarnCommandVars},
    {"functions", quarnCommandFunctions},
    {"inspect", quarnCommandInspect},
    {"walk", quarnCommandWalk},
    {"dump", quarnCommandDump},
    {"checkheap", quarnCommandCheckheap},
    {"cmdcount", quarnCommandCmdcount},
    {"source", quarnCommandSource},
    {"cli", quarnCommandCli},
    {"result", quarnCommandResult},
    {"clear", quarnCommandClear},
    {"clearprocs", quarnCommandClearprocs},
    {"K", quarnCommandK},
    {"dummy", quarnCommandDummy},
};
}  // namespace

// Registers the debugging and introspection commands by handing the whole kDebugCommands table to
// quarnRegisterTable in one call.
void quarnRegisterDebugCommands(Interp* interp) { quarnRegisterTable(interp, kDebugCommands); }
