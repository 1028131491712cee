/*
 * Keeps each interpreter's queue of `after` events and runs them. queue_event appends a record
 * with a fresh id and a due time, and every runner picks events by id and hands the id to
 * run_event, which removes the event and then evaluates its script in the global frame. Timers due
 * by now run before idle events, earliest due first, with queueing order breaking ties. A running
 * script may queue or cancel events, so the runners look each event up again by id instead of
 * holding iterators or pointers across a run.
 */
#include "system/events.h"

#include <algorithm>
#include <vector>

#include "console/platform.h"
#include "interp/vars_internal.h"
#include "system/system_state.h"

namespace {
// Takes the event out of the queue and runs it in the global frame.
ReturnCode run_event(Interp* interp, int64_t id) {
  auto& events = system_state(interp).events;
  auto it = std::find_if(events.begin(), events.end(), [id](const QueuedEvent& e) { return e.id == id; });
  if (it == events.end()) return RC_OK;  // cancelled by an event that ran before it
  // The script is moved out and the entry erased before evaluation, because the script may queue
  // or cancel events, which can reallocate the vector and leave `it` dangling.
  std::string script = std::move(it->script);
  events.erase(it);
  FrameSwitch global(interp, interp->global_frame());
  const ReturnCode code = quarnEval(interp, script);
  return code == RC_RETURN || code == RC_BREAK || code == RC_CONTINUE ? RC_OK : code;
}

// The id of the earliest timer due by `now` (ties in queueing order), or of the oldest idle event.
std::optional<int64_t> next_due(const std::vector<QueuedEvent>& events, int64_t now) {
  const QueuedEvent* timer = nullptr;
  const QueuedEvent* idle = nullptr;
  for (const QueuedEvent& e : events) {
    if (e.idle) {
      if (!idle) idle = &e;
    } else if (e.due <= now && (!timer || e.due < timer->due)) {
      timer = &e;
    }
  }
  if (timer) return timer->id;
  if (idle) return idle->id;
  return std::nullopt;
}
}  // namespace

bool sleep_until(int64_t micros) {
  const int64_t before = PlatformMicroseconds();
  if (micros <= before) return true;
  PlatformSleepUntil(micros);
  // If the clock has not moved, sleeping cannot make progress, and false lets callers stop waiting
  // instead of spinning.
  return PlatformMicroseconds() != before;
}

std::optional<std::string> queue_event(Interp* interp, int64_t ms, bool idle, std::string script) {
  SystemState& state = system_state(interp);
  if (state.events.size() >= kMaxQueuedEvents) return std::nullopt;
  const int64_t id = state.next_event_id++;
  const int64_t now = PlatformMicroseconds();
  // Idle events get the current time as `due`, so the due test in the runners always accepts them.
  state.events.push_back({id, idle ? now : now + PlatformWaitMicroseconds(ms), idle, std::move(script)});
  return kEventIdPrefix + std::to_string(id);
}

ReturnCode run_next_event(Interp* interp, bool& ran) {
  ran = false;
  std::optional<int64_t> id = next_due(system_state(interp).events, PlatformMicroseconds());
  if (!id) return RC_OK;
  ran = true;
  return run_event(interp, *id);
}

ReturnCode run_due_events(Interp* interp) {
  const int64_t now = PlatformMicroseconds();
  std::vector<const QueuedEvent*> due;
  for (const QueuedEvent& e : system_state(interp).events)
    if (e.idle || e.due <= now) due.push_back(&e);
  // Timers by due time, then idle events; each group in queueing order.
  std::stable_sort(due.begin(), due.end(), [](const QueuedEvent* a, const QueuedEvent* b) {
    if (a->idle != b->idle) return !a->idle;
    return !a->idle && a->due < b->due;
  });
  // Ids are copied out before anything runs, because run_event erases from the vector and would
  // leave the pointers in `due` dangling. Events queued meanwhile are not in the list and wait for
  // a later call.
  std::vector<int64_t> ids;
  for (const QueuedEvent* e : due) ids.push_back(e->id);
  for (int64_t id : ids)
    if (ReturnCode code = run_event(interp, id); code != RC_OK) return code;
  return RC_OK;
}

ReturnCode wait_running_events(Interp* interp, int64_t ms) {
  const int64_t end = PlatformMicroseconds() + PlatformWaitMicroseconds(ms);
  for (;;) {
    bool ran = false;
    if (ReturnCode code = run_next_event(interp, ran); code != RC_OK) return code;
    if (ran) continue;
    if (PlatformMicroseconds() >= end) return RC_OK;
    const std::optional<int64_t> next = next_timer_due(interp);
    // Wakes at the next timer or at `end`, whichever comes first, and a clock that cannot move
    // ends the wait.
    if (!sleep_until(next ? std::min(*next, end) : end)) return RC_OK;
  }
}

std::optional<int64_t> next_timer_due(Interp* interp) {
  std::optional<int64_t> earliest;
  for (const QueuedEvent& e : system_state(interp).events)
    if (!e.idle && (!earliest || e.due < *earliest)) earliest = e.due;
  return earliest;
}
