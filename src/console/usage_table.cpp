// Usage lines of the console, output, keyboard, sound and random commands.
#include "interp/usage.h"

namespace {
const CommandUsage kUsage[] = {
    {"box", "box x y width height ?fore? ?back? ?-solid? ?-single? ?-nofill?"},
    {"clreol", "clreol"},
    {"cls", "cls ?char? ?colour?"},
    {"console", "console subcommand ?arg ...?"},
    {"echo", "echo text ?-var? ?-hex? ?-nonewline?"},
    {"file", "file subcommand ?arg ...?"},
    {"flush", "flush ?stream?"},
    {"format", "format formatstring ?value ...?"},
    {"gotoxy", "gotoxy x y"},
    {"newline", "newline ?count?"},
    {"printf", "printf formatstring ?value ...?"},
    {"puts", "puts ?-nonewline? ?stream? text"},
    {"screen", "screen width|height"},
    {"textcolor", "textcolor ?fore? ?back?"},
};
}  // namespace

std::span<const CommandUsage> quarnConsoleUsage() { return kUsage; }
