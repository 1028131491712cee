// Usage lines of the keyboard, message box, sound, random and banner commands.
#include "interp/usage.h"

namespace {
// Each entry pairs a command name with its usage line, and the table ends with a pair of nulls
// that the accessor below leaves out.
const CommandUsage kDevicesUsage[] = {
    {"beep", "beep ?frequency? ?duration?"},
    {"getkey", "getkey ?-integer? ?-lower? ?-upper?"},
    {"inkey", "inkey ?-flush?"},
    {"input", "input ?length? ?default? ?-f colour? ?-b colour? ?-var name? ?-password? ?-crlf?"},
    {"logo", "logo ?fore? ?back? ?x? ?y? ?-shade colour?"},
    {"lrand", "lrand list ?-norepeat?"},
    {"msgbox", "msgbox text ?title? ?flags?"},
    {"pause", "pause ?prompt? ?-q?"},
    {"play_wav", "play_wav file ?-loop? ?-var name?"},
    {"prompt", "prompt ?text? ?-reset?"},
    {"rnd", "rnd lo hi"},
    {"rndseq", "rndseq lo hi"},
    {"srand", "srand ?seed?"},
    {"stop_wav", "stop_wav"},
    {"waitkey", "waitkey ?milliseconds|-flush?"},
    {nullptr, nullptr},
};
}  // namespace

// The span stops one short of the array's size, so callers see only the fifteen real commands and
// never reach the null terminator.
std::span<const CommandUsage> quarnDevicesUsage() { return std::span(kDevicesUsage, std::size(kDevicesUsage) - 1); }
