// Usage lines of the record commands.
#include "interp/usage.h"

namespace {
const CommandUsage kRecordsUsage[] = {
    {"stack",
     "stack create|push|pop|peek|item|count|size|is_empty|clear|list|listr|foreach|unset name ?arg ...?"},
};
}  // namespace

std::span<const CommandUsage> quarnRecordsUsage() { return kRecordsUsage; }
