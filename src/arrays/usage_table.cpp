// Usage lines of the array commands.
#include "interp/usage.h"
#include "arrays/array_commands.h"

namespace {
// Each entry pairs a command with its usage line; array also gives a lister of its subcommand
// names for help.
const CommandUsage kArraysUsage[] = {
    {"array", "array subcommand name ?arg ...?", nullptr, quarnArraySubcommands},
    {"array_set", "array_set name list ?-const? ?-nocase? | array_set name key value ?key value ...?"},
    {"dim", "dim name size"},
    {"string_to_array", "string_to_array text name ?-chars? ?-asc? ?-stopchar c? ?-start n? ?-append?"},
    {"array_to_string", "array_to_string name ?-start n? ?-stop n? ?-stopstr text? ?-join sep? ?-nocase?"},
    {"list_to_array", "list_to_array list name ?start?"},
    {"array_to_list", "array_to_list name ?varName? ?-values?"},
    {nullptr, nullptr},
};
}  // namespace

// The null entry ends the table and is left out of the span.
std::span<const CommandUsage> quarnArraysUsage() { return std::span(kArraysUsage, std::size(kArraysUsage) - 1); }
