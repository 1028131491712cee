// Registration table of the file commands.
#include "files/file_command.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
const CommandSpec kCommands[] = {
    {"file", quarnCommandFile},
    {nullptr, nullptr},
};
}  // namespace

void quarnRegisterFilesCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
