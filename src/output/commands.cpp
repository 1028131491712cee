// Registration table of the output commands.
#include "output/output_commands.h"
#include "interp/builtins.h"
#include "interp/interp.h"

namespace {
// Maps each output command name to its handler; the closing null pair is a sentinel.
const CommandSpec kCommands[] = {
    {"clreol", quarnCommandClrEol},
    {"echo", quarnCommandEcho},
    {"flush", quarnCommandFlush},
    {"format", quarnCommandFormat},
    {"newline", quarnCommandNewline},
    {"printf", quarnCommandPrintf},
    {"puts", quarnCommandPuts},
    {nullptr, nullptr},
};
}  // namespace

// The span drops the sentinel (std::size minus one), so only real entries get registered.
void quarnRegisterOutputCommands(Interp* interp) { quarnRegisterTable(interp, std::span(kCommands, std::size(kCommands) - 1)); }
