// Usage lines of the list commands.
#include "interp/usage.h"

namespace {
// Each entry pairs a command name with its usage line, and the entries run in byte order of name.
// The final {nullptr, nullptr} entry ends the table for code that walks it until a null name.
const CommandUsage kListsUsage[] = {
    {"apply", "apply lambda ?arg ...?"},
    {"args", "args ?word ...?"},
    {"concat", "concat ?text ...?"},
    {"item", "item varName ?default? ?-literal?"},
    {"join", "join list ?separator?"},
    {"lappend", "lappend varName ?value ...?"},
    {"lassign", "lassign list ?varName ...?"},
    {"lastchar", "lastchar text"},
    {"lindex", "lindex list ?index ...?"},
    {"list", "list ?element ...?"},
    {"llength", "llength list"},
    {"lmap", "lmap lambda list"},
    {"lrange", "lrange list first last"},
    {"lremove", "lremove list-or-varName value ?-nocase? ?-all? ?-var?"},
    {"lreplace", "lreplace list first last ?element ...?"},
    {"lreverse", "lreverse list"},
    {"lsearch", "lsearch ?options? list pattern"},
    {"lset", "lset varName ?index ...? value"},
    {"lsort", "lsort list-or-varName ?-descending? ?-nocase? ?-integer? ?-real?"},
    {"split", "split text ?splitChars? ?-literal? ?-array name?"},
    {nullptr, nullptr},
};
}  // namespace

// The span leaves out the null end entry: 21 array entries give a span of 20, so callers see only
// real commands and never meet a null name.
std::span<const CommandUsage> quarnListsUsage() { return std::span(kListsUsage, std::size(kListsUsage) - 1); }
