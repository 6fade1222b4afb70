#include "tween/tween_position.h"

#include "tween/apply_helpers.h"
#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenPosition, Tweenable, glm::vec3>;

void TweenPosition::Start() {
  // Must come first: the base Start may call Write, which uses originValue when relative.
  originValue = Current();
  ValueTween::Start();
}

glm::vec3 TweenPosition::Current() {
  if (auto* rect = rectTransform.Find(sceneObject())) return glm::vec3(rect->AnchoredPosition(), 0);
  return local ? transform().LocalPosition() : transform().Position();
}

void TweenPosition::Write(glm::vec3 v) {
  auto* rect = rectTransform.Find(sceneObject());
  // Where it stands is read only for an axis left as it is (a rectangle has x and y only).
  const bool everyAxis = x && y && (rect || z);
  const glm::vec3 p = DriveAxes<3>(everyAxis ? glm::vec3(0) : Current(), v, {x, y, z}, relative, originValue);
  if (rect) rect->SetAnchoredPosition(glm::vec2(p));
  else if (local) transform().SetLocalPosition(p);
  else transform().SetPosition(p);
}

}  // namespace clackworks
