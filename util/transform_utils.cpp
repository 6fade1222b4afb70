/*
 * Resets a transform relative to its parent, so a child ends up aligned with its parent.
 */
#include "util/transform_utils.h"

#include "platform/core/transform.h"

namespace clackworks {

void TransformUtils::Clear(platform::Transform& t) {
  t.SetLocalPosition(glm::vec3(0.0f));
  t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace clackworks
