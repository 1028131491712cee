// Placeholder start-up environment and `option` (replaced by the full version).
#include "interp/commands.h"
#include "interp/startup.h"

void quarnSetStartupVars(Interp*, const std::vector<std::string>&) {}
QUARN_HANDLER(quarnCommandOption) { return RC_OK; }
