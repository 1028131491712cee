// Usage lines of this folder's commands.
#include "interp/usage.h"

namespace {
const CommandUsage kSupportUsage[] = {
    {nullptr, nullptr},
};
}  // namespace

std::span<const CommandUsage> quarnSupportUsage() { return std::span(kSupportUsage, std::size(kSupportUsage) - 1); }
