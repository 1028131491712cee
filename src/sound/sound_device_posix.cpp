// The sound device on Linux: ALSA, loaded at run time.
#include "sound/alsa_sound.h"
#include "sound/sound.h"

SoundSink& PlatformSoundDevice() {
  // Made on first use and destroyed at exit, which stops the sound and joins its threads.
  static AlsaSoundSink device;
  return device;
}
