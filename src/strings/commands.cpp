// Registration table of the string, encoding and membership commands.
#include "strings/string_commands.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
// Each entry pairs a command name with its handler, and "string" and "append" also supply quick
// forms. Some names share one handler: "rinstr" and "strstrr" both use quarnCommandRInStr, and
// "in" and "ni" both use quarnCommandIn, which tells them apart by the name it was called with.
// The table must end with the null entry, and new commands go before it.
const CommandSpec kCommands[] = {
    {"string", quarnCommandString, quarnQuickString, quarnDirectString},
    {"left", quarnCommandLeft},
    {"right", quarnCommandRight},
    {"mids", quarnCommandMids},
    {"mid", quarnCommandMid},
    {"setl", quarnCommandSetL},
    {"setr", quarnCommandSetR},
    {"append", quarnCommandAppend, quarnQuickAppend},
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
    {"in", quarnCommandIn},
    {"ni", quarnCommandIn},
    {"index", quarnCommandIndex},
    {nullptr, nullptr},
};
}  // namespace

// The span leaves out the closing null entry, so quarnRegisterTable receives only the 47 named
// commands (48 entries minus one).
void quarnRegisterStringsCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
