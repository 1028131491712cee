// Registration table of this folder's commands.
#include "interp/builtins.h"
#include "interp/interp.h"
#include "misc/misc_commands.h"
#include "records/records_commands.h"

namespace {
// Each entry pairs a command name with its handler. Seven names that have no service here (encrypt
// through get_folder) all share quarnCommandUnavailable. Most handlers are wrapped in
// quarnEmptyOnError; chain, on, pipe, static and interp are registered bare. The table ends with a
// {nullptr, nullptr} entry.
const CommandSpec kMiscCommands[] = {
    // services this system does not have
    {"encrypt", quarnEmptyOnError<quarnCommandUnavailable>},
    {"decrypt", quarnEmptyOnError<quarnCommandUnavailable>},
    {"clipboard", quarnEmptyOnError<quarnCommandUnavailable>},
    {"http", quarnEmptyOnError<quarnCommandUnavailable>},
    {"get_fileopen", quarnEmptyOnError<quarnCommandUnavailable>},
    {"get_filesave", quarnEmptyOnError<quarnCommandUnavailable>},
    {"get_folder", quarnEmptyOnError<quarnCommandUnavailable>},
    // input
    {"inputbox", quarnEmptyOnError<quarnCommandInputbox>},
    {"input_csv", quarnEmptyOnError<quarnCommandInputCsv>},
    // flow
    {"chain", quarnCommandChain},
    {"on", quarnCommandOn},
    {"pipe", quarnCommandPipe},
    {"<=>", quarnEmptyOnError<quarnCommandCompare3>},
    // text
    {"addslash", quarnEmptyOnError<quarnCommandAddslash>},
    {"replacechar", quarnEmptyOnError<quarnCommandReplacechar>},
    {"slice", quarnEmptyOnError<quarnCommandSlice>},
    {"wchar_length", quarnEmptyOnError<quarnCommandWcharLength>},
    {"wchar_to_string", quarnEmptyOnError<quarnCommandWcharToString>},
    // kept state and the system
    {"static", quarnCommandStatic},
    {"store", quarnEmptyOnError<quarnCommandStore>},
    {"autoexec", quarnEmptyOnError<quarnCommandAutoexec>},
    {"interp", quarnCommandInterp},
    {"util", quarnEmptyOnError<quarnCommandUtil>},
    {"find", quarnEmptyOnError<quarnCommandFind>},
    {nullptr, nullptr},
};
}  // namespace

// The span drops the null end entry, so 25 array entries register 24 commands and
// quarnRegisterTable never meets a null name or handler.
void quarnRegisterMiscCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kMiscCommands, std::size(kMiscCommands) - 1)); }
