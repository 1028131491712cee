// The few ALSA functions the sound back end uses, looked up in libasound.so.2 at run time
// so the program builds and runs without the library (there is simply no sound then).
#pragma once

#include <cstdint>

struct AlsaPcm;  // the library's snd_pcm_t, only ever handled through a pointer

struct AlsaLibrary {
  // Values of the library's enums and flags that we pass.
  static constexpr int kStreamPlayback = 0;
  static constexpr int kAccessInterleaved = 3;
  static constexpr int kFormatU8 = 1;
  static constexpr int kFormatS16LE = 2;
  static constexpr int kOpenNonBlock = 1;

  int (*pcm_open)(AlsaPcm** pcm, const char* name, int stream, int mode);
  int (*pcm_set_params)(AlsaPcm* pcm, int format, int access, unsigned channels, unsigned rate, int soft_resample,
                        unsigned latency_us);
  int (*pcm_nonblock)(AlsaPcm* pcm, int nonblock);
  long (*pcm_writei)(AlsaPcm* pcm, const void* buffer, unsigned long frames);
  int (*pcm_recover)(AlsaPcm* pcm, int err, int silent);
  int (*pcm_delay)(AlsaPcm* pcm, long* frames);
  int (*pcm_drain)(AlsaPcm* pcm);
  int (*pcm_drop)(AlsaPcm* pcm);
  int (*pcm_close)(AlsaPcm* pcm);
};

// The library's functions, loaded on first call (and kept for the life of the process);
// null when libasound.so.2 or one of the functions is missing.
const AlsaLibrary* AlsaLoad();
