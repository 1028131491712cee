// Usage lines of this folder's commands.
#include "interp/usage.h"

namespace {
const CommandUsage kUsage[] = {
    {nullptr, nullptr},
};
}  // namespace

std::span<const CommandUsage> quarnSupportUsage() { return std::span(kUsage, std::size(kUsage) - 1); }
