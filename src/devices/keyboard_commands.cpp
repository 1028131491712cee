// inkey, getkey, waitkey and pause: reading single keys, with or without waiting.
#include <string>

#include "console/console.h"
#include "devices/device_commands.h"
#include "console/platform.h"
#include "support/numbers.h"
#include "support/ascii.h"

namespace {
constexpr char kFlush[] = "-flush";  // compared exactly
constexpr char kDefaultPausePrompt[] = "Press a key...";
constexpr int kGetkeyPollMs = 10;
constexpr int kWaitkeyStepMs = 100;
constexpr int64_t kWaitkeyDefaultMs = 1000;
constexpr int kPausePollMs = 50;

ReturnCode key_result(Interp* interp, int code) { return quarnSetResult(interp, format_int64(code).view()); }

bool is_letter(int code) { return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'); }
}  // namespace

// inkey ?-flush?: the waiting key's code, or 0; never waits.
QUARN_HANDLER(quarnCommandInkey) {
  QUARN_MARK();
  if (argc > 1 && argv[1] == kFlush) {
    DiscardWaitingKeys();
    return quarnSetResult(interp, "");
  }
  return key_result(interp, KeyWaiting() ? ReadKey() : 0);
}

// getkey ?-integer? ?-lower? ?-upper?: waits for a key; its code or the character itself.
QUARN_HANDLER(quarnCommandGetkey) {
  QUARN_MARK();
  bool integer = false, lower = false, upper = false;
  for (int i = 1; i < argc; ++i) {
    integer |= ascii_iequals(argv[i], "-integer");
    lower |= ascii_iequals(argv[i], "-lower");
    upper |= ascii_iequals(argv[i], "-upper");
  }
  WaitForKey(kGetkeyPollMs);
  int code = ReadKey();
  if (is_letter(code)) code = lower ? ascii_lower(code) : upper ? ascii_upper(code) : code;
  if (integer) return key_result(interp, code);
  // A character code of 0 (the prefix of a function key) is no character: the empty text.
  return quarnSetResult(interp, code ? std::string(1, static_cast<char>(code)) : std::string());
}

// waitkey ?ms|-flush?: a key's code, or 0 once ms (in 100 ms steps) have passed.
QUARN_HANDLER(quarnCommandWaitkey) {
  QUARN_MARK();
  if (argc > 1 && argv[1] == kFlush) {
    DiscardWaitingKeys();
    return quarnSetResult(interp, "");
  }
  int64_t ms = argc > 1 ? dec_to_int64(argv[1]) : kWaitkeyDefaultMs;
  const int64_t steps = ms > 0 ? ms / kWaitkeyStepMs : 0;
  for (int64_t step = 0; step < steps; ++step) {
    if (KeyWaiting()) return key_result(interp, ReadKey());
    PlatformSleep(kWaitkeyStepMs);
  }
  return key_result(interp, 0);
}

// pause ?prompt? ?-q?: waits for a key; quietly (leaving the key waiting) with -q.
QUARN_HANDLER(quarnCommandPause) {
  QUARN_MARK();
  for (int i = 1; i < argc; ++i) {
    if (argv[i].size() >= 2 && ascii_iequals(std::string_view(argv[i]).substr(0, 2), "-q")) {
      WaitForKey(kPausePollMs);
      return quarnSetResult(interp, "");
    }
  }
  WaitKeyPrompt(argc > 1 ? std::string_view(argv[1]) : kDefaultPausePrompt);
  return quarnSetResult(interp, "");
}
