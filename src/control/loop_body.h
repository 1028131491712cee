// The rule most loops apply to their body's code.
#pragma once

#include "interp/interp.h"

// RC_OK and RC_CONTINUE go on (false); RC_BREAK ends the loop with RC_OK and any other
// code ends it with that code (true, `out` set).
inline bool body_ends_loop(ReturnCode body, ReturnCode& out) {
  if (body == RC_OK || body == RC_CONTINUE) return false;
  out = body == RC_BREAK ? RC_OK : body;
  return true;
}
