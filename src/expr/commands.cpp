// Registration table of this folder's commands.
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
const CommandSpec kCommands[] = {
    {nullptr, nullptr},
};
}  // namespace

void quarnRegisterExprCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
