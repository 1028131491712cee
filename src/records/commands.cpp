// Registration table of the record commands.
#include "records/commands.h"

#include "interp/builtins.h"

namespace {
const CommandSpec kRecordsCommands[] = {
    {"stack", quarnCommandStack},
};
}  // namespace

void quarnRegisterRecordsCommands(Interp* interp) { quarnRegisterTable(interp, kRecordsCommands); }
