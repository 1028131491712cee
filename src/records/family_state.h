// State a command family keeps for the interpreter's lifetime (byte buffers, record types),
// made on first use.
#pragma once

#include <memory>

#include "interp/interp.h"

template <class State>
State& family_state(Interp* interp, const char* family) {
  std::shared_ptr<void>& slot = interp->family_state[family];
  if (!slot) slot = std::make_shared<State>();
  return *static_cast<State*>(slot.get());
}
