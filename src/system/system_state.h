// What the time commands keep for an interpreter: the queue of events waiting to run
// (`after`) and the named stopwatches (`timer`).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "interp/interp.h"

struct QueuedEvent {
  int64_t id = 0;
  int64_t due = 0;     // PlatformMicroseconds when it falls due; idle events: when queued
  bool idle = false;   // runs once nothing else is due
  std::string script;  // run in the global frame
};

struct SystemState {
  std::vector<QueuedEvent> events;  // in the order they were queued
  int64_t next_event_id = 0;
  std::map<std::string, int64_t, std::less<>> timers;  // name -> PlatformMicroseconds at start
};

// The interpreter's state, made on first use.
SystemState& system_state(Interp* interp);
