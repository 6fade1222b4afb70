#pragma once
// NavMeshUtils: random points on the navigation mesh of the current world.
//   RandomPoint(center, range, result)  up to 30 tries: a random point of the ball of `range`
//   around `center`, moved to the nearest mesh point within 1 unit (any area). The first success
//   is written to `result` (true); after 30 failures `result` is (0, 0, 0) (false).
#include <glm/glm.hpp>

namespace clackworks {

struct NavMeshUtils {
  static constexpr int kAttempts = 30;
  static constexpr float kSampleDistance = 1.0f;

  static bool RandomPoint(glm::vec3 center, float range, glm::vec3& result);
};

}  // namespace clackworks
