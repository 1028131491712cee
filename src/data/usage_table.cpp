// Usage lines of the list, array, string and encoding commands.
#include "interp/usage.h"

namespace {
// Each entry pairs a command name with its usage line, in which ?word? marks an optional word,
// ?word ...? any number of them, and | separates the alternative forms of array_set; the entries
// are not in alphabetical order (apply comes after array_to_list).
const CommandUsage kUsage[] = {
    {"array", "array subcommand name ?arg ...?"},
    {"array_set", "array_set name list ?-const? ?-nocase? | array_set name key value ?key value ...?"},
    {"dim", "dim name size"},
    {"string_to_array", "string_to_array text name ?-chars? ?-asc? ?-stopchar c? ?-start n? ?-append?"},
    {"array_to_string", "array_to_string name ?-start n? ?-stop n? ?-stopstr text? ?-join sep? ?-nocase?"},
    {"list_to_array", "list_to_array list name ?start?"},
    {"array_to_list", "array_to_list name ?varName? ?-values?"},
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
};
}  // namespace

// Returns the whole table as a span over the namespace-level array, which has static storage, so
// the span stays valid for the program's life; its length comes from the array itself, so adding
// an entry needs no count kept by hand.
std::span<const CommandUsage> quarnDataUsage() { return kUsage; }
