// Registration table of this folder's commands.
#include "interp/builtins.h"
#include "interp/interp.h"
#include "text/text_commands.h"

namespace {
// Each entry ties a command word to its handler; "cmp" also carries a third member, quarnQuickCmp.
// The eight class tests share one handler, which finds its class by its own command word and
// answers "0" for a word missing from its class table, so a new class name needs a row there as
// well as here. The table ends with a null entry.
const CommandSpec kCommands[] = {
    // character and text tests
    {"is_alnum", quarnCommandIsClass},
    {"is_alpha", quarnCommandIsClass},
    {"is_digit", quarnCommandIsClass},
    {"is_lower", quarnCommandIsClass},
    {"is_upper", quarnCommandIsClass},
    {"is_space", quarnCommandIsClass},
    {"is_punct", quarnCommandIsClass},
    {"is_xdigit", quarnCommandIsClass},
    {"is_numeric", quarnCommandIsNumeric},
    {"is_empty", quarnCommandIsEmpty},
    {"is_null", quarnCommandIsNull},
    {"is_list", quarnCommandIsList},
    {"is_mod", quarnCommandIsMod},
    // codes
    {"escape", quarnCommandEscape},
    {"unescape", quarnCommandUnescape},
    {"urlencode", quarnCommandUrlEncode},
    {"urldecode", quarnCommandUrlDecode},
    {"md5", quarnCommandMd5},
    {"hextoint", quarnCommandHexToInt},
    // numbers as text
    {"comma", quarnCommandComma},
    {"cmp", quarnCommandCmp, quarnQuickCmp},
    {"inrange", quarnCommandInRange},
    {"long_to_ip", quarnCommandLongToIp},
    {"ip_to_long", quarnCommandIpToLong},
    {"mkn", quarnCommandMkn},
    {"cvn", quarnCommandCvn},
    {"vfract", quarnCommandVFract},
    // building and reshaping text
    {"randomstr", quarnCommandRandomStr},
    {"tab", quarnCommandTab},
    {"extract", quarnCommandExtract},
    {"expand", quarnCommandExpand},
    {"unwrap", quarnCommandUnwrap},
    // edits of a variable's text
    {"setat", quarnCommandSetAt},
    {"setb", quarnCommandSetB},
    {"setc", quarnCommandSetC},
    // scanning and patterns
    {"scan", quarnCommandScan},
    {"binary", quarnCommandBinary},
    {"regexp", quarnCommandRegexp},
    {"regsub", quarnCommandRegsub},
    {nullptr, nullptr},
};
}  // namespace

// The span leaves out the closing null entry, since std::size counts every element. Adding a row
// above that entry is enough to register a new command.
void quarnRegisterTextCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
