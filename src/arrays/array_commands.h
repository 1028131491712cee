// Handlers of the array commands.
#pragma once

#include "interp/commands.h"

QUARN_HANDLER(quarnCommandArray);
QUARN_HANDLER(quarnCommandArraySet);
QUARN_HANDLER(quarnCommandDim);
QUARN_HANDLER(quarnCommandStringToArray);
QUARN_HANDLER(quarnCommandArrayToString);
QUARN_HANDLER(quarnCommandListToArray);
QUARN_HANDLER(quarnCommandArrayToList);
