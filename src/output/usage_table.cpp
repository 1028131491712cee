// Usage lines of the output commands.
#include "interp/usage.h"

namespace {
// Each entry pairs a command name with its usage line. The final null pair terminates the table.
const CommandUsage kOutputUsage[] = {
    {"clreol", "clreol"},
    {"echo", "echo text ?-var? ?-hex? ?-nonewline?"},
    {"flush", "flush ?stream?"},
    {"format", "format formatstring ?value ...?"},
    {"newline", "newline ?count?"},
    {"printf", "printf formatstring ?value ...?"},
    {"puts", "puts ?-nonewline? ?stream? text"},
    {nullptr, nullptr},
};
}  // namespace

// The span leaves out the trailing null pair, so callers see only the seven real entries.
std::span<const CommandUsage> quarnOutputUsage() { return std::span(kOutputUsage, std::size(kOutputUsage) - 1); }
