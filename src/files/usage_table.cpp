// Usage lines of the file commands.
#include "interp/usage.h"

namespace {
const CommandUsage kFilesUsage[] = {
    {"file", "file subcommand ?arg ...?"},
    {nullptr, nullptr},
};
}  // namespace

std::span<const CommandUsage> quarnFilesUsage() { return std::span(kFilesUsage, std::size(kFilesUsage) - 1); }
