/*
 * Applies the tweened Euler angles to the local rotation, axis by axis.
 */
#include "tween/tween_rotation.h"

#include "tween/apply_helpers.h"
#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenRotation, Tweenable, glm::vec3>;

void TweenRotation::Write(glm::vec3 v) {
  platform::Transform* t = trans.Find(sceneObject());
  if (!t) return;
  const glm::vec3 current = t->LocalEulerAngles();
  // With no axis enabled nothing is captured, so the origin comes from the first relative write
  // that drives an axis.
  const bool needsOrigin = relative && (x || y || z);
  if (needsOrigin) CaptureOnce(originRot, originRotSetted, [current] { return current; });
  t->SetLocalEulerAngles(DriveAxes<3>(current, v, {x, y, z}, relative, originRot));
}

}  // namespace clackworks
