// Usage lines of this folder's commands.
#include "interp/usage.h"

namespace {
// Each entry pairs a command name with its usage line, and the array ends with a pair of null
// pointers that marks the end for any reader that walks it until the name is null. The 39 real
// entries run from the character tests through the regular-expression commands.
const CommandUsage kTextUsage[] = {
    {"is_alnum", "is_alnum text"},
    {"is_alpha", "is_alpha text"},
    {"is_digit", "is_digit text"},
    {"is_lower", "is_lower text"},
    {"is_upper", "is_upper text"},
    {"is_space", "is_space text"},
    {"is_punct", "is_punct text"},
    {"is_xdigit", "is_xdigit text"},
    {"is_numeric", "is_numeric text"},
    {"is_empty", "is_empty text"},
    {"is_null", "is_null text"},
    {"is_list", "is_list text"},
    {"is_mod", "is_mod value divisor"},
    {"escape", "escape text"},
    {"unescape", "unescape text"},
    {"urlencode", "urlencode text"},
    {"urldecode", "urldecode text"},
    {"md5", "md5 text"},
    {"hextoint", "hextoint hex"},
    {"comma", "comma number ?separator?"},
    {"cmp", "cmp text1 text2 ?-nocase?"},
    {"inrange", "inrange value low high"},
    {"long_to_ip", "long_to_ip number"},
    {"ip_to_long", "ip_to_long a.b.c.d"},
    {"mkn", "mkn value ?i|l|w|f|d?"},
    {"cvn", "cvn bytes ?i|l|w|f|d?"},
    {"vfract", "vfract value ?maxDenominator?"},
    {"randomstr", "randomstr length ?charset?"},
    {"tab", "tab text ?width?"},
    {"extract", "extract text left right"},
    {"expand", "expand charset"},
    {"unwrap", "unwrap text"},
    {"setat", "setat varName position char"},
    {"setb", "setb varName position byteValue"},
    {"setc", "setc varName bit ?0|1?"},
    {"scan", "scan string format ?varName ...?"},
    {"binary", "binary format formatString ?arg ...? | binary scan string formatString ?varName ...?"},
    {"regexp", "regexp ?-all? ?-inline? ?-indices? ?-nocase? ?-line? ?-start n? ?--? exp string ?matchVar? ?subMatchVar ...?"},
    {"regsub", "regsub ?-all? ?-nocase? ?-line? ?-start n? ?--? exp string subSpec ?varName?"},
    {nullptr, nullptr},
};
}  // namespace

// The span is one shorter than the array, so callers get the 39 usage entries but not the closing
// null pair and need no null check. Iterating it visits is_alnum first and regsub last.
std::span<const CommandUsage> quarnTextUsage() { return std::span(kTextUsage, std::size(kTextUsage) - 1); }
