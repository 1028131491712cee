// Registration table of this folder's commands.
#include "data/array_commands.h"
#include "data/list_commands.h"
#include "data/string_commands.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
// Commands are listed by kind, and a few names share a handler: "args" and "list", "rinstr" and
// "strstrr", and "in" and "ni". The null pair at the end marks the end of the table and is never
// registered. New commands go before it, under the heading of their kind; a name added twice is
// handed to quarnRegisterTable twice, and what happens then is up to that function.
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
    // strings
    {"string", quarnCommandString},
    {"left", quarnCommandLeft},
    {"right", quarnCommandRight},
    {"mids", quarnCommandMids},
    {"mid", quarnCommandMid},
    {"setl", quarnCommandSetL},
    {"setr", quarnCommandSetR},
    {"append", quarnCommandAppend},
    {"chr", quarnCommandChr},
    {"asc", quarnCommandAsc},
    {"wrap", quarnCommandWrap},
    {"trim", quarnCommandTrim},
    {"trimprefix", quarnCommandTrimPrefix},
    {"trimsuffix", quarnCommandTrimSuffix},
    {"tolower", quarnCommandToLower},
    {"toupper", quarnCommandToUpper},
    {"len", quarnCommandLen},
    {"match", quarnCommandMatch},
    {"map", quarnCommandMap},
    {"makestr", quarnCommandMakeStr},
    {"instr", quarnCommandInStr},
    {"strchr", quarnCommandStrChr},
    {"strstr", quarnCommandStrStr},
    {"rinstr", quarnCommandRInStr},
    {"strstrr", quarnCommandRInStr},
    {"strto", quarnCommandStrTo},
    {"strtor", quarnCommandStrToR},
    {"stripto", quarnCommandStripTo},
    {"striptor", quarnCommandStripToR},
    {"charcount", quarnCommandCharCount},
    {"chomp", quarnCommandChomp},
    {"chartok", quarnCommandCharTok},
    {"strtok", quarnCommandStrTok},
    {"strsplit", quarnCommandStrSplit},
    // encodings and radix conversions
    {"base64", quarnCommandBase64},
    {"inttohex", quarnCommandIntToHex},
    {"inttobin", quarnCommandIntToBin},
    {"inttooct", quarnCommandIntToOct},
    {"bintoint", quarnCommandBinToInt},
    {"octtoint", quarnCommandOctToInt},
    {"convbase", quarnCommandConvBase},
    {"baseconv", quarnCommandBaseConv},
    {"tohex", quarnCommandToHex},
    {"fromhex", quarnCommandFromHex},
    // membership and character index
    {"in", quarnCommandIn},
    {"ni", quarnCommandIn},
    {"index", quarnCommandIndex},
    {nullptr, nullptr},
};
}  // namespace

// The span drops exactly the last entry, so it relies on the null pair staying last. An entry
// placed after it would be left unregistered, while the null pair itself would be passed to
// quarnRegisterTable. The span's length comes from std::size, so the table needs no separate count
// to be updated when commands are added or removed.
void quarnRegisterDataCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
