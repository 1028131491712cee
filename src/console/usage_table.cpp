// Usage lines of the console, output, keyboard, sound and random commands.
#include "interp/usage.h"

namespace {
const CommandUsage kUsage[] = {
    {"beep", "beep ?frequency? ?duration?"},
    {"clreol", "clreol"},
    {"echo", "echo text ?-var? ?-hex? ?-nonewline?"},
    {"flush", "flush ?stream?"},
    {"format", "format formatstring ?value ...?"},
    {"getkey", "getkey ?-integer? ?-lower? ?-upper?"},
    {"inkey", "inkey ?-flush?"},
    {"input", "input ?length? ?default? ?-f colour? ?-b colour? ?-var name? ?-password? ?-crlf?"},
    {"logo", "logo ?fore? ?back? ?x? ?y? ?-shade colour?"},
    {"lrand", "lrand list ?-norepeat?"},
    {"msgbox", "msgbox text ?title? ?flags?"},
    {"newline", "newline ?count?"},
    {"pause", "pause ?prompt? ?-q?"},
    {"play_wav", "play_wav file ?-loop? ?-var name?"},
    {"printf", "printf formatstring ?value ...?"},
    {"prompt", "prompt ?text? ?-reset?"},
    {"puts", "puts ?-nonewline? ?stream? text"},
    {"rnd", "rnd lo hi"},
    {"rndseq", "rndseq lo hi"},
    {"srand", "srand ?seed?"},
    {"stop_wav", "stop_wav"},
    {"waitkey", "waitkey ?milliseconds|-flush?"},
};
}  // namespace

std::span<const CommandUsage> quarnConsoleUsage() { return kUsage; }
