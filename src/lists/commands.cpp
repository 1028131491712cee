// Registration table of the list commands.
#include "lists/list_commands.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
// Each entry pairs a command name with its handler. The lappend, lindex and llength entries also
// give a quick and a direct function. The args and list entries share one handler. The null entry
// closes the table.
const CommandSpec kCommands[] = {
    {"apply", quarnCommandApply},
    {"args", quarnCommandList},
    {"concat", quarnCommandConcat},
    {"item", quarnCommandItem},
    {"join", quarnCommandJoin},
    {"lappend", quarnCommandLAppend, quarnQuickLAppend, quarnDirectLAppend},
    {"lassign", quarnCommandLAssign},
    {"lastchar", quarnCommandLastChar},
    {"lindex", quarnCommandLIndex, quarnQuickLIndex, quarnDirectLIndex},
    {"list", quarnCommandList},
    {"llength", quarnCommandLLength, quarnQuickLLength, quarnDirectLLength},
    {"lmap", quarnCommandLMap},
    {"lrange", quarnCommandLRange},
    {"lremove", quarnCommandLRemove},
    {"lreplace", quarnCommandLReplace},
    {"lreverse", quarnCommandLReverse},
    {"lsearch", quarnCommandLSearch},
    {"lset", quarnCommandLSet},
    {"lsort", quarnCommandLSort},
    {"split", quarnCommandSplit},
    {nullptr, nullptr},
};
}  // namespace

// The span leaves out the closing null entry. With 21 entries, 20 commands are registered.
void quarnRegisterListsCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
