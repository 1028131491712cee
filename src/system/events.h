// The event queue of `after`: scripts run later, and only inside the commands that wait
// (`after MS`, `sleep`, `vwait`) or ask for them (`doevents`), never in the middle of another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "interp/interp.h"

inline constexpr const char* kEventIdPrefix = "after#";
// The most events waiting at once: a script that queues in a loop gets an error instead.
inline constexpr size_t kMaxQueuedEvents = size_t(1) << 20;

// Queues a script to run ms from now (idle: once no timer is due) and returns its id,
// "after#N"; nullopt when the queue is full.
std::optional<std::string> queue_event(Interp* interp, int64_t ms, bool idle, std::string script);
// Runs the earliest due timer event, or else the oldest idle event; `ran` tells whether
// one ran. The code is the event's, with RC_RETURN, RC_BREAK and RC_CONTINUE ending only it.
ReturnCode run_next_event(Interp* interp, bool& ran);
// Runs every event that is due when called, each once: events they queue wait for later.
ReturnCode run_due_events(Interp* interp);
// Waits ms (through the time scale), running events as they fall due. Stops early only
// when an event fails (its code is returned).
ReturnCode wait_running_events(Interp* interp, int64_t ms);
// Sleeps until PlatformMicroseconds reaches `micros`; false when the clock cannot move
// (a test's virtual clock at its ceiling).
bool sleep_until(int64_t micros);
// When the earliest timer event falls due; nullopt when none is queued.
std::optional<int64_t> next_timer_due(Interp* interp);
