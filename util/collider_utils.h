#pragma once
// ColliderUtils: random points in collider volumes.
//   RandomPoint(box)  x, y and z each drawn (in that order) between the minimum and maximum of
//   the box's world-space axis-aligned bounds — for a turned box the point may lie outside the
//   box itself but always inside its bounds.
#include <glm/glm.hpp>

namespace platform {
class BoxCollider;
}

namespace clackworks {

struct ColliderUtils {
  static glm::vec3 RandomPoint(const platform::BoxCollider& box);
};

}  // namespace clackworks
