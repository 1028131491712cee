// ticks and timer: elapsed time on the monotonic clock.
#include "console/platform.h"
#include "system/system_commands.h"
#include "system/system_state.h"
#include "system/time_args.h"

// ticks: milliseconds since the program started; never goes back.
QUARN_HANDLER(quarnCommandTicks) {
  QUARN_MARK();
  if (argc != 1) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_integer_result(interp, PlatformMicroseconds() / 1000);
}

// timer start|elapsed|stop NAME: named stopwatches. start (re)starts one; elapsed gives
// its milliseconds so far; stop gives them and removes it.
QUARN_HANDLER(quarnCommandTimer) {
  QUARN_MARK();
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  auto& timers = system_state(interp).timers;
  const std::string_view sub = argv[1];
  const std::string_view name = argv[2];
  const int64_t now = PlatformMicroseconds();
  if (sub == "start") {
    timers.insert_or_assign(std::string(name), now);
    return quarnSetResult(interp, "");
  }
  if (sub != "elapsed" && sub != "stop") {
    quarnError(interp, "%s: unknown subcommand '%s': must be start, elapsed or stop\r\n", argv[0].c_str(),
               argv[1].c_str());
    return RC_ERROR;
  }
  auto it = timers.find(name);
  if (it == timers.end()) {
    quarnError(interp, "%s: no timer named '%s'\r\n", argv[0].c_str(), argv[2].c_str());
    return RC_ERROR;
  }
  const int64_t elapsed = (now - it->second) / 1000;
  if (sub == "stop") timers.erase(it);
  return set_integer_result(interp, elapsed);
}
