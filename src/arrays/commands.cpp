// Registration table of the array commands.
#include "arrays/array_commands.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
// The null entry ends the table, and the span built at 481 leaves it out.
const CommandSpec kCommands[] = {
    {"array", quarnCommandArray},
    {"array_set", quarnCommandArraySet},
    {"dim", quarnCommandDim},
    {"string_to_array", quarnCommandStringToArray},
    {"array_to_string", quarnCommandArrayToString},
    {"list_to_array", quarnCommandListToArray},
    {"array_to_list", quarnCommandArrayToList},
    {nullptr, nullptr},
};
}  // namespace

void quarnRegisterArraysCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
