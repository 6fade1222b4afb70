/*
 * Applies the tweened weight to the volume.
 */
#include "tween/tween_volume_weight.h"

#include "tween/apply_helpers.h"
#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenVolumeWeight, Tweenable, float>;

void TweenVolumeWeight::Write(float v) {
  platform::PostProcessVolume* target = volume.Find(sceneObject());
  if (!target) return;
  // With a captured weight of 0.5, v = 0.5 gives 1.0 when relative and 0.25 when multiplier alone
  // is set.
  if (relative || multiplier)
    CaptureOnce(originValue, originValueSetted, [target] { return target->weight; });
  target->weight = RelativeOrMultiplied(originValue, v, relative, multiplier);
}

}  // namespace clackworks
