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
    {"gotoxy", "gotoxy x y"},
    {"textcolor", "textcolor ?fore? ?back?"},
    {"cls", "cls ?char? ?colour?"},
    {"box", "box x y width height ?fore? ?back? ?-solid? ?-single? ?-nofill?"},
    {"console", "console subcommand ?arg ...?"},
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
    {"file", "file subcommand ?arg ...?"},
};
}  // namespace

std::span<const CommandUsage> quarnConsoleUsage() { return kUsage; }
