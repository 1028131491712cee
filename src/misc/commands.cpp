// Registration table of this folder's commands.
#include "interp/builtins.h"
#include "interp/interp.h"
#include "misc/misc_commands.h"

namespace {
const CommandSpec kCommands[] = {
    // services this system does not have
    {"encrypt", quarnCommandUnavailable},
    {"decrypt", quarnCommandUnavailable},
    {"clipboard", quarnCommandUnavailable},
    {"http", quarnCommandUnavailable},
    {"get_fileopen", quarnCommandUnavailable},
    {"get_filesave", quarnCommandUnavailable},
    {"get_folder", quarnCommandUnavailable},
    // input
    {"inputbox", quarnCommandInputbox},
    {"input_csv", quarnCommandInputCsv},
    // flow
    {"chain", quarnCommandChain},
    {"on", quarnCommandOn},
    {"pipe", quarnCommandPipe},
    {"<=>", quarnCommandCompare3},
    // text
    {"addslash", quarnCommandAddslash},
    {"replacechar", quarnCommandReplacechar},
    {"slice", quarnCommandSlice},
    {"wchar_length", quarnCommandWcharLength},
    {"wchar_to_string", quarnCommandWcharToString},
    // kept state and the system
    {"static", quarnCommandStatic},
    {"store", quarnCommandStore},
    {"autoexec", quarnCommandAutoexec},
    {"interp", quarnCommandInterp},
    {"util", quarnCommandUtil},
    {"find", quarnCommandFind},
    {"chdir", quarnCommandForward},
    {"md", quarnCommandForward},
    {nullptr, nullptr},
};
}  // namespace

void quarnRegisterMiscCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
