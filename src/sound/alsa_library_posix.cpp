// Loading libasound.so.2 with dlopen and looking up its functions by name. The library's
// own diagnostics (a missing sound card, an unknown device) are silenced: the sound
// commands report failure by their results, not on the terminal.
#include "sound/alsa_library.h"

#include <dlfcn.h>

#include <mutex>

namespace {
constexpr char kLibraryName[] = "libasound.so.2";

// The library's error handler type is variadic; ours ignores everything.
void silent_error_handler(const char*, int, const char*, int, const char*, ...) {}
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

template <class F>
bool find(void* handle, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(handle, name));
  return function != nullptr;
}

bool load(AlsaLibrary& lib) {
  // Never closed: the library keeps global state (its configuration cache) that must
  // stay valid while any sound thread may run, up to process exit.
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return false;
  int (*set_error_handler)(ErrorHandler) = nullptr;
  if (find(handle, "snd_lib_error_set_handler", set_error_handler)) set_error_handler(silent_error_handler);
  return find(handle, "snd_pcm_open", lib.pcm_open) && find(handle, "snd_pcm_set_params", lib.pcm_set_params) &&
         find(handle, "snd_pcm_nonblock", lib.pcm_nonblock) && find(handle, "snd_pcm_writei", lib.pcm_writei) &&
         find(handle, "snd_pcm_recover", lib.pcm_recover) && find(handle, "snd_pcm_delay", lib.pcm_delay) &&
         find(handle, "snd_pcm_drain", lib.pcm_drain) && find(handle, "snd_pcm_drop", lib.pcm_drop) &&
         find(handle, "snd_pcm_close", lib.pcm_close);
}
}  // namespace

const AlsaLibrary* AlsaLoad() {
  static AlsaLibrary library{};
  static bool loaded = false;
  static std::once_flag once;
  std::call_once(once, [] { loaded = load(library); });
  return loaded ? &library : nullptr;
}
