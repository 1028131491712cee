// Handlers of the array commands.
#pragma once

#include <string_view>
#include <vector>

#include "interp/commands.h"

QUARN_HANDLER(quarnCommandArray);
// The subcommand names, for `help`.
std::vector<std::string_view> quarnArraySubcommands();
QUARN_HANDLER(quarnCommandArraySet);
QUARN_HANDLER(quarnCommandDim);
QUARN_HANDLER(quarnCommandStringToArray);
QUARN_HANDLER(quarnCommandArrayToString);
QUARN_HANDLER(quarnCommandListToArray);
QUARN_HANDLER(quarnCommandArrayToList);
