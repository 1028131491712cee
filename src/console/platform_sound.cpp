// The sound service: a replaceable sink (the device's, or a test recorder).
#include "console/platform.h"

namespace {
struct NullSound : SoundSink {
  bool play(const std::string&, bool) override { return false; }
  void stop() override {}
};
NullSound null_sound;
SoundSink* sink = nullptr;
}  // namespace

bool RecordingSoundSink::play(const std::string& path, bool loop) {
  played.push_back((loop ? "loop " : "play ") + path);
  return true;
}
void RecordingSoundSink::stop() { played.push_back("stop"); }
SoundSink& PlatformSound() { return sink ? *sink : null_sound; }
void PlatformSetSoundSink(SoundSink* s) { sink = s; }
