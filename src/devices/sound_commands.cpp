// beep, play_wav and stop_wav: sounds through the platform's sound sink.
#include <algorithm>
#include <optional>
#include <string>

#include "console/console.h"
#include "devices/device_commands.h"
#include "console/platform.h"
#include "sound/sound.h"
#include "sound/wav.h"
#include "support/numbers.h"
#include "support/ascii.h"
#include "support/base64.h"

namespace {
constexpr int64_t kDefaultBeepHz = 700;
constexpr int64_t kDefaultBeepMs = 200;
constexpr int64_t kMaxBeepMs = 60000;  // a script cannot stall itself on one tone for longer
constexpr char kMemoryName[] = "memory";

// A beep argument: absent or "-" gives the default, negative counts as 0.
int64_t beep_value(int argc, const Value* argv, int i, int64_t fallback) {
  if (argc <= i || argv[i] == "-") return fallback;
  return std::max<int64_t>(dec_to_int64(argv[i]), 0);
}
}  // namespace

// beep ?frequency? ?duration?: a tone (the terminal bell without a sound device); returns
// when it ends.
QUARN_HANDLER(quarnCommandBeep) {
  QUARN_MARK();
  const int64_t hz = std::min<int64_t>(beep_value(argc, argv, 1, kDefaultBeepHz), INT32_MAX);
  const int64_t ms = std::min(beep_value(argc, argv, 2, kDefaultBeepMs), kMaxBeepMs);
  if (!PlatformSound().tone(static_cast<int>(hz), static_cast<int>(ms))) {
    SafeWriteFile(kBell);
    ConsoleFlush();
  }
  PlatformSleep(ms);
  return quarnSetResult(interp, "");
}

// play_wav file|name ?-loop? ?-var ?name??: starts a WAV file, or the WAV image held as
// base64 text in a variable; "1" when it started, "0" when it could not be played.
QUARN_HANDLER(quarnCommandPlayWav) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  bool loop = false;
  std::optional<std::string> var;
  std::string first;
  for (int i = 1; i < argc; ++i) {
    if (ascii_iequals(argv[i], "-loop")) loop = true;
    else if (ascii_iequals(argv[i], "-var")) var = i + 1 < argc && argv[i + 1][0] != '-' ? argv[++i] : "";
    else if (first.empty()) first = argv[i];
  }
  std::optional<WavSound> sound;
  std::string name = first;
  if (var) {
    // "-var" alone names the variable by the first argument.
    const std::string& var_name = var->empty() ? first : *var;
    const Var* v = quarnGetVar(interp, var_name);
    if (!v || v->type != VT_AUTO) {
      quarnError(interp, "%s: Invalid variable '%s'\r\n", argv[0].c_str(), var_name.c_str());
      return RC_ERROR;
    }
    const std::string image = DecodeString64(v->value);
    if (image.empty()) {
      quarnError(interp, "%s: Invalid variable contents '%s'\r\n", argv[0].c_str(), var_name.c_str());
      return RC_ERROR;
    }
    sound = ParseWav(image);
    name = kMemoryName;
  } else {
    sound = LoadWavFile(first);
  }
  const bool started = sound && PlatformSound().play(*sound, loop, name);
  return quarnSetResult(interp, started ? "1" : "0");
}

// stop_wav: stops the sound play_wav started.
QUARN_HANDLER(quarnCommandStopWav) {
  QUARN_MARK();
  PlatformSound().stop();
  return quarnSetResult(interp, "1");
}
