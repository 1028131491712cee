// Placeholder time and sound services.
#include <chrono>
#include <thread>

#include "console/platform.h"

namespace {
// The sound sink used while none is set: play reports failure and stop does nothing.
struct NullSound : SoundSink {
  bool play(const std::string&, bool) override { return false; }
  void stop() override {}
};
NullSound null_sound;
SoundSink* sink = nullptr;
}  // namespace

// Milliseconds of the steady clock's own epoch, cut to 32 bits, so the count wraps and need not
// start near zero.
uint32_t PlatformTickCount() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
// No time scale is applied here, and waits of zero or less return at once.
void PlatformSleep(int64_t ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
int PlatformMillisecond() { return 0; }
void PlatformUseVirtualClock(bool) {}
bool RecordingSoundSink::play(const std::string& path, bool loop) {
  played.push_back((loop ? "loop " : "play ") + path);
  return true;
}
void RecordingSoundSink::stop() { played.push_back("stop"); }
SoundSink& PlatformSound() { return sink ? *sink : null_sound; }
void PlatformSetSoundSink(SoundSink* s) { sink = s; }
