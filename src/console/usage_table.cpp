// Usage lines of the console, output, keyboard, sound and random commands.
#include "interp/usage.h"

namespace {
const CommandUsage kUsage[] = {
    {"clreol", "clreol"},
    {"echo", "echo text ?-var? ?-hex? ?-nonewline?"},
    {"flush", "flush ?stream?"},
    {"format", "format formatstring ?value ...?"},
    {"newline", "newline ?count?"},
    {"printf", "printf formatstring ?value ...?"},
    {"puts", "puts ?-nonewline? ?stream? text"},
};
}  // namespace

std::span<const CommandUsage> quarnConsoleUsage() { return kUsage; }
