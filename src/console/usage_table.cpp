// Usage lines of the console, output, keyboard, sound and random commands.
#include "interp/usage.h"

namespace {
// Each entry pairs a command name with its usage line. In the usage line, ?…? wraps an optional
// argument, | separates alternatives and ... marks an argument that may repeat. The entries are
// not in alphabetical order.
const CommandUsage kConsoleUsage[] = {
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
    {"textcolor", "textcolor ?fore? ?back?"},
    {"screen", "screen width|height"},
    {"inkey", "inkey ?-flush?"},
    {"getkey", "getkey ?-integer? ?-lower? ?-upper?"},
    {"waitkey", "waitkey ?milliseconds|-flush?"},
    {"pause", "pause ?prompt? ?-q?"},
    {"input", "input ?length? ?default? ?-f colour? ?-b colour? ?-var name? ?-password? ?-crlf?"},
    {"beep", "beep ?frequency? ?duration?"},
    {"msgbox", "msgbox text ?title? ?flags?"},
    {"play_wav", "play_wav file ?-loop? ?-var name?"},
    {"stop_wav", "stop_wav"},
    {"rnd", "rnd lo hi"},
    {"rndseq", "rndseq lo hi"},
    {"lrand", "lrand list ?-norepeat?"},
    {"srand", "srand ?seed?"},
    {"logo", "logo ?fore? ?back? ?x? ?y? ?-shade colour?"},
    {"prompt", "prompt ?text? ?-reset?"},
};
}  // namespace

// Returns a view of the whole static table, not a copy, so it stays valid for the life of the
// program and always holds every entry above.
std::span<const CommandUsage> quarnConsoleUsage() { return kConsoleUsage; }
