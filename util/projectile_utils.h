#pragma once
// ProjectileUtils: ballistic launches under the physics gravity of the current world.
//   GetVelocity(start, end, angle)  the velocity that, launched at `angle` degrees above the
//   horizontal, carries a body from `start` through `end`; zero when no speed at that angle
//   reaches the target (it lies on or above the launch line).
#include <glm/glm.hpp>

namespace clackworks {

struct ProjectileUtils {
  static glm::vec3 GetVelocity(glm::vec3 start, glm::vec3 end, float angle);
  // The launch speed: with d the horizontal distance, g the gravity's y and θ the angle,
  // s² = d (d g) / (2 cos²θ ((end.y - start.y) - d tan θ)); √s² when positive, else 0.
  static float CalculateSpeedFromAngle(glm::vec3 start, glm::vec3 end, float angle);
  // (speed, 0, 0) turned `angle` degrees about +z, then by the rotation taking +x onto the
  // horizontal direction from start to end. A target straight above or below (no horizontal
  // direction) keeps the +x heading.
  static glm::vec3 ConvertSpeedToVector3(float speed, glm::vec3 start, glm::vec3 end, float angle);
};

}  // namespace clackworks
