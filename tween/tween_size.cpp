/*
 * Applies the tweened size delta to the rectangle, per axis.
 */
#include "tween/tween_size.h"

#include "tween/apply_helpers.h"
#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenSize, platform::Component, glm::vec2>;

void TweenSize::Write(glm::vec2 v) {
  platform::RectTransform* rect = rectTransform.Find(sceneObject());
  if (!rect) return;
  const glm::vec2 current = rect->SizeDelta();
  // Read before the write below, so the origin is free of this tween's values; z is only padding.
  if (relative) CaptureOnce(originValue, originValueSet, [current] { return glm::vec3(current, 0); });
  rect->SetSizeDelta(DriveAxes<2>(current, v, {x, y}, relative, glm::vec2(originValue)));
}

}  // namespace clackworks
