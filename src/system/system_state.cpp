/*
 * Gives each interpreter its SystemState, created on first request.
 */
#include "system/system_state.h"

SystemState& system_state(Interp* interp) {
  if (!interp->system) interp->system = std::make_shared<SystemState>();
  return *interp->system;
}
