#include "platform/audio/quiet_sound_libraries.h"

#include <stdlib.h>

#if defined(__linux__) && !defined(__EMSCRIPTEN__) && __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define CLACKWORKS_QUIET_ALSA 1
#else
#define CLACKWORKS_QUIET_ALSA 0
#endif

namespace platform {
namespace {

#if CLACKWORKS_QUIET_ALSA
// The ALSA library's error handler type, declared here so the build needs no ALSA headers: the
// library is loaded only where it is installed, as OpenAL itself loads it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The handler lives in the library's one loaded copy, which OpenAL later opens too: the handle
// is kept open for the life of the process so the handler stays.
void QuietAlsa() {
  void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
    set(&IgnoreAlsaError);
}
#endif

}  // namespace

void QuietSoundLibraries() {
  // Once per process: every device and loopback opened afterwards finds the libraries quiet.
  static const bool quieted = [] {
    if (::getenv("ALSOFT_LOGLEVEL")) return false;  // the user asked to hear the libraries
    ::setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
#if CLACKWORKS_QUIET_ALSA
    QuietAlsa();
#endif
    return true;
  }();
  (void)quieted;
}

}  // namespace platform
