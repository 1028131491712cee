// Registration table of this folder's commands.
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
const CommandSpec kCommands[] = {
    {nullptr, nullptr},
};
}  // namespace

void quarnRegisterControlCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }

void quarnRegisterExitCommand(Interp* interp) { (void)interp; }
