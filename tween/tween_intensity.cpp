/*
 * Drives the light's intensity directly, scaled by its captured origin if asked.
 */
#include "tween/tween_intensity.h"

#include "tween/apply_helpers.h"
#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenIntensity, platform::Component, float>;

void TweenIntensity::Write(float v) {
  platform::Light* target = light.Find(sceneObject());
  if (!target) return;
  // Capture precedes the write below, or the origin would be the tween's own output. Origin 2 and
  // v = 0.5 give 1.
  if (multiplier) CaptureOnce(originValue, originValueSetted, [target] { return target->intensity; });
  target->intensity = RelativeOrMultiplied(originValue, v, false, multiplier);
}

}  // namespace clackworks
