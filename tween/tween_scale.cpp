/*
 * Applies the tweened scale and keeps a surrounding row in step with it. Awake decides once
 * whether there is such a row; Write then relies on that answer.
 */
#include "tween/tween_scale.h"

#include "platform/canvas/horizontal_layout_group.h"
#include "platform/canvas/layout_rebuilder.h"
#include "tween/apply_helpers.h"
#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenScale, Tweenable, glm::vec3>;

void TweenScale::Awake() {
  rectTransform.LookUpOnce(sceneObject());
  platform::Transform* parent = transform().Parent();
  // Without an own rectangle or a parent with that group, layoutGroup stays unset and Write skips
  // the rebuild.
  if (rectTransform.get() && parent && parent->sceneObject().GetComponent<platform::HorizontalLayoutGroup>())
    layoutGroup.LookUpOnce(parent->sceneObject());
}

void TweenScale::Write(glm::vec3 v) {
  platform::Transform& t = transform();
  const glm::vec3 current = t.LocalScale();
  if (relative && (x || y || z)) CaptureOnce(originScale, originScaleSetted, [current] { return current; });
  t.SetLocalScale(DriveAxes<3>(current, v, {x, y, z}, relative, originScale));
  if (auto* row = layoutGroup.get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
}

}  // namespace clackworks
