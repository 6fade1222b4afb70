#include "util/collider_utils.h"

#include "platform/core/facades.h"
#include "platform/physics/primitive_colliders.h"

namespace clackworks {

glm::vec3 ColliderUtils::RandomPoint(const platform::BoxCollider& box) {
  const platform::Bounds bounds = box.bounds();
  const glm::vec3 min = bounds.Min(), max = bounds.Max();
  // Separate statements: the draws must happen in the order x, y, z.
  const float x = platform::Random::Range(min.x, max.x);
  const float y = platform::Random::Range(min.y, max.y);
  const float z = platform::Random::Range(min.z, max.z);
  return {x, y, z};
}

}  // namespace clackworks
