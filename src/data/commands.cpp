// Registration table of this folder's commands.
#include "data/array_commands.h"
#include "data/list_commands.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
const CommandSpec kCommands[] = {
    // arrays
    {"array", quarnCommandArray},
    {"array_set", quarnCommandArraySet},
    {"dim", quarnCommandDim},
    {"string_to_array", quarnCommandStringToArray},
    {"array_to_string", quarnCommandArrayToString},
    {"list_to_array", quarnCommandListToArray},
    {"array_to_list", quarnCommandArrayToList},
    // lists
    {"apply", quarnCommandApply},
    {"args", quarnCommandList},
    {"concat", quarnCommandConcat},
    {"item", quarnCommandItem},
    {"join", quarnCommandJoin},
    {"lappend", quarnCommandLAppend},
    {"lassign", quarnCommandLAssign},
    {"lastchar", quarnCommandLastChar},
    {"lindex", quarnCommandLIndex},
    {"list", quarnCommandList},
    {"llength", quarnCommandLLength},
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

void quarnRegisterDataCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
