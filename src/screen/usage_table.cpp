// Usage lines of the screen commands.
#include "interp/usage.h"
#include "screen/screen_commands.h"

namespace {
// The console row passes quarnConsoleSubcommands, so its subcommand names come from the dispatch
// table.
const CommandUsage kScreenUsage[] = {
    {"box", "box x y width height ?fore? ?back? ?-solid? ?-single? ?-nofill?"},
    {"cls", "cls ?char? ?colour?"},
    {"console", "console subcommand ?arg ...?", nullptr, quarnConsoleSubcommands},
    {"gotoxy", "gotoxy x y"},
    {"screen", "screen width|height"},
    {"textcolor", "textcolor ?fore? ?back?"},
    {nullptr, nullptr},
};
}  // namespace

// The span drops the sentinel and leaves the six usage rows.
std::span<const CommandUsage> quarnScreenUsage() { return std::span(kScreenUsage, std::size(kScreenUsage) - 1); }
