/*
 * Passes a preset's pulse length to the browser's vibration API, and only once the page has had a
 * user gesture and the API exists.
 */
#include "platform/window/web/web_vibration.h"

#include <emscripten/emscripten.h>

#include "platform/window/haptic_pulses.h"

namespace platform {
namespace {

// clang-format off
EM_JS(void, Vibrate, (int milliseconds), {
  const active = !navigator.userActivation || navigator.userActivation.hasBeenActive;
  if (active && typeof navigator.vibrate == 'function') navigator.vibrate(milliseconds);
});
// clang-format on

}  // namespace

void WebVibration::Play(HapticPreset preset) {
  const HapticPulse pulse = HapticPulseFor(preset);
  // navigator.vibrate(0) would cancel a buzz still running.
  if (pulse.milliseconds > 0) Vibrate(static_cast<int>(pulse.milliseconds));
}

}  // namespace platform
