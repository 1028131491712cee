// Registration table of the record commands: stacks, dictionaries, records, byte buffers
// and the list utilities.
#include "interp/builtins.h"
#include "interp/interp.h"
#include "records/records_commands.h"

namespace {
// The table ends with a null sentinel that registration leaves out. Some handlers serve two names
// ("=>" and "=>>", "addressof" and "addressofb", "ofaddress" and "@>"), and every command but
// stack goes through the quarnEmptyOnError wrapper.
const CommandSpec kRecordsCommands[] = {
    // stacks kept in variables
    {"stack", quarnCommandStack},
    // dictionaries and records
    {"dict", quarnEmptyOnError<quarnCommandDict>},
    {"struct", quarnEmptyOnError<quarnCommandStruct>},
    {"->", quarnEmptyOnError<quarnCommandMemberGet>},
    {"=>", quarnEmptyOnError<quarnCommandMemberSet>},
    {"=>>", quarnEmptyOnError<quarnCommandMemberSet>},
    // byte buffers
    {"malloc", quarnEmptyOnError<quarnCommandMalloc>},
    {"new", quarnEmptyOnError<quarnCommandNew>},
    {"memcpy", quarnEmptyOnError<quarnCommandMemcpy>},
    {"memset", quarnEmptyOnError<quarnCommandMemset>},
    {"dumpmem", quarnEmptyOnError<quarnCommandDumpmem>},
    {"is_pointer", quarnEmptyOnError<quarnCommandIsPointer>},
    {"addressof", quarnEmptyOnError<quarnCommandAddressof>},
    {"addressofb", quarnEmptyOnError<quarnCommandAddressof>},
    {"strptr", quarnEmptyOnError<quarnCommandStrptr>},
    {"ofaddress", quarnEmptyOnError<quarnCommandOfaddress>},
    {"@>", quarnEmptyOnError<quarnCommandOfaddress>},
    {"ofaddressb", quarnEmptyOnError<quarnCommandOfaddressb>},
    // list utilities
    {"range", quarnEmptyOnError<quarnCommandRange>},
    {"swap", quarnEmptyOnError<quarnCommandSwap>},
    {"lcount", quarnEmptyOnError<quarnCommandLCount>},
    {"filter", quarnEmptyOnError<quarnCommandFilter>},
    {"enum", quarnEmptyOnError<quarnCommandEnum>},
    {nullptr, nullptr},
};
}  // namespace

void quarnRegisterRecordsCommands(Interp* interp) {
  // The size minus one drops the trailing null entry, so only the named commands are registered.
  quarnRegisterTable(interp, std::span(kRecordsCommands, std::size(kRecordsCommands) - 1));
}
