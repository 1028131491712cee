// Usage lines of this folder's commands.
#include "interp/usage.h"

namespace {
const CommandUsage kPreprocessUsage[] = {
    {nullptr, nullptr},
};
}  // namespace

std::span<const CommandUsage> quarnPreprocessUsage() { return std::span(kPreprocessUsage, std::size(kPreprocessUsage) - 1); }
