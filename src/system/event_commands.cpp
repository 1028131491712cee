// after, vwait and doevents: queued scripts and the waits that run them.
#include "support/list.h"
#include "support/numbers.h"
#include "system/events.h"
#include "system/system_commands.h"
#include "system/system_state.h"
#include "system/time_args.h"

namespace {
// The words from `from` on joined with blanks, as one script.
std::string joined_script(int argc, Value* argv, int from) { return quarnJoinWords(argc - from, argv + from); }

ReturnCode queue(Interp* interp, const Value& command, int64_t ms, bool idle, std::string script) {
  std::optional<std::string> id = queue_event(interp, ms, idle, std::move(script));
  if (!id) {
    quarnError(interp, "%s: too many events queued (%zu)\r\n", command.c_str(), kMaxQueuedEvents);
    return RC_ERROR;
  }
  return quarnSetResult(interp, std::move(*id));
}

// after cancel ID | after cancel SCRIPT...: removes the event; an unknown one is no error.
ReturnCode after_cancel(Interp* interp, int argc, Value* argv) {
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  auto& events = system_state(interp).events;
  const std::string script = joined_script(argc, argv, 2);
  const bool by_id = argc == 3 && std::string_view(argv[2]).starts_with(kEventIdPrefix);
  for (auto it = events.begin(); it != events.end(); ++it)
    if (by_id ? kEventIdPrefix + std::to_string(it->id) == script : it->script == script) {
      events.erase(it);
      break;
    }
  return quarnSetResult(interp, "");
}

// after info ?ID?: the ids waiting (newest first), or one event's script and kind.
ReturnCode after_info(Interp* interp, int argc, Value* argv) {
  if (argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const auto& events = system_state(interp).events;
  std::vector<std::string> words;
  if (argc == 2) {
    for (auto it = events.rbegin(); it != events.rend(); ++it) words.push_back(kEventIdPrefix + std::to_string(it->id));
    return quarnSetResult(interp, build_list(words));
  }
  for (const QueuedEvent& e : events)
    if (kEventIdPrefix + std::to_string(e.id) == std::string_view(argv[2])) {
      words = {e.script, e.idle ? "idle" : "timer"};
      return quarnSetResult(interp, build_list(words));
    }
  quarnError(interp, "%s: event '%s' doesn't exist\r\n", argv[0].c_str(), argv[2].c_str());
  return RC_ERROR;
}

// Whether a variable was written since the snapshot was taken.
class WriteWatch {
 public:
  WriteWatch(Interp* interp, std::string_view name) : interp_(interp) {
    // Global variables; an element is watched through its array.
    const std::string_view base = name.substr(0, name.find('('));
    name_ = has_global_prefix(base) ? std::string(base) : "::" + std::string(base);
    var_ = quarnGetVar(interp_, name_);
    if (var_) {
      var_->modified = false;
      value_ = std::string(std::string_view(var_->value));
    }
  }
  bool written() const {
    Var* now = quarnGetVar(interp_, name_);
    if (!now) return false;
    return now != var_ || now->modified || std::string_view(now->value) != value_;
  }

 private:
  Interp* interp_;
  std::string name_;
  Var* var_ = nullptr;
  std::string value_;
};
}  // namespace

// after MS | after MS SCRIPT... | after idle SCRIPT... | after cancel ... | after info ?ID?
QUARN_HANDLER(quarnCommandAfter) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view sub = argv[1];
  if (sub == "cancel") return after_cancel(interp, argc, argv);
  if (sub == "info") return after_info(interp, argc, argv);
  if (sub == "idle") {
    if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
    return queue(interp, argv[0], 0, true, joined_script(argc, argv, 2));
  }
  int64_t ms = 0;
  if (!read_plain_integer(sub, ms)) {
    quarnError(interp, "%s: bad argument '%s': must be cancel, idle, info or an integer\r\n", argv[0].c_str(),
               argv[1].c_str());
    return RC_ERROR;
  }
  if (argc == 2) {
    if (ReturnCode code = wait_running_events(interp, ms); code != RC_OK) return code;
    return quarnSetResult(interp, "");
  }
  return queue(interp, argv[0], ms, false, joined_script(argc, argv, 2));
}

// vwait NAME: runs events, sleeping between them, until one writes the global variable.
// With nothing queued that could still write it, it fails instead of waiting for ever.
QUARN_HANDLER(quarnCommandVwait) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string name = argv[1];
  WriteWatch watch(interp, name);
  while (!watch.written()) {
    bool ran = false;
    if (ReturnCode code = run_next_event(interp, ran); code != RC_OK) return code;
    if (ran) continue;
    std::optional<int64_t> next = next_timer_due(interp);
    if (!next || !sleep_until(*next)) {
      quarnError(interp, "%s: can't wait for variable '%s': would wait forever\r\n", argv[0].c_str(), name.c_str());
      return RC_ERROR;
    }
  }
  return quarnSetResult(interp, "");
}

// doevents: runs the events that are due now, then returns.
QUARN_HANDLER(quarnCommandDoEvents) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  if (ReturnCode code = run_due_events(interp); code != RC_OK) return code;
  return quarnSetResult(interp, "");
}
