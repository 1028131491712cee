// Registration table of this folder's commands.
#include "interp/builtins.h"
#include "interp/interp.h"
#include "records/records_commands.h"

namespace {
const CommandSpec kCommands[] = {
    // dictionaries and records
    {"dict", quarnCommandDict},
    {"struct", quarnCommandStruct},
    {"->", quarnCommandMemberGet},
    {"=>", quarnCommandMemberSet},
    {"=>>", quarnCommandMemberSet},
    // byte buffers
    {"malloc", quarnCommandMalloc},
    {"new", quarnCommandNew},
    {"memcpy", quarnCommandMemcpy},
    {"memset", quarnCommandMemset},
    {"dumpmem", quarnCommandDumpmem},
    {"is_pointer", quarnCommandIsPointer},
    {"addressof", quarnCommandAddressof},
    {"addressofb", quarnCommandAddressof},
    {"strptr", quarnCommandStrptr},
    {"ofaddress", quarnCommandOfaddress},
    {"@>", quarnCommandOfaddress},
    {"ofaddressb", quarnCommandOfaddressb},
    // list utilities
    {"range", quarnCommandRange},
    {"swap", quarnCommandSwap},
    {"lcount", quarnCommandLCount},
    {"filter", quarnCommandFilter},
    {"enum", quarnCommandEnum},
    {nullptr, nullptr},
};
}  // namespace

void quarnRegisterRecordsCommands(Interp* interp) {
  quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1));
}
