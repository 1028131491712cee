// Usage lines of this folder's commands.
#include "interp/usage.h"

namespace {
const CommandUsage kFilesUsage[] = {
    {nullptr, nullptr},
};
}  // namespace

std::span<const CommandUsage> quarnFilesUsage() { return std::span(kFilesUsage, std::size(kFilesUsage) - 1); }
