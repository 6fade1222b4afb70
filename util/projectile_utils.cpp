/*
 * Solves a launch in two steps: a speed from distance, height difference and gravity, then a
 * vector of that speed raised by the angle and turned towards the target. A speed of 0 carries
 * through as a zero velocity.
 */
#include "util/projectile_utils.h"

#include <cmath>

#include "platform/core/space.h"
#include "platform/physics/physics.h"

namespace clackworks {
namespace {

constexpr float kDegToRad = 0.017453292f;

glm::vec3 Horizontal(glm::vec3 start, glm::vec3 end) { return {end.x - start.x, 0.0f, end.z - start.z}; }

}  // namespace

glm::vec3 ProjectileUtils::GetVelocity(glm::vec3 start, glm::vec3 end, float angle) {
  return ConvertSpeedToVector3(CalculateSpeedFromAngle(start, end, angle), start, end, angle);
}

float ProjectileUtils::CalculateSpeedFromAngle(glm::vec3 start, glm::vec3 end, float angle) {
  const float d = glm::length(Horizontal(start, end));
  const float g = platform::Physics::Gravity().y;
  const float theta = angle * kDegToRad;
  const float cosTheta = std::cos(theta);
  // With g = -10, d = 10, level ends and 45 degrees this is -1000 / (1 * -10) = 100, so the speed
  // is 10.
  const float squared =
      d * (d * g) / ((2.0f * cosTheta * cosTheta) * ((end.y - start.y) - d * std::tan(theta)));
  return squared > 0.0f ? std::sqrt(squared) : 0.0f;  // NaN (0 / 0) reads as unreachable too
}

glm::vec3 ProjectileUtils::ConvertSpeedToVector3(float speed, glm::vec3 start, glm::vec3 end, float angle) {
  const glm::vec3 heading = platform::NormalizeOrZero(Horizontal(start, end));
  const glm::quat lift = platform::AngleAxis(angle, platform::kForward);
  // The lift must come first: turning about +z raises the velocity by the full angle only while it
  // lies along +x.
  return platform::FromToRotation(platform::kRight, heading) * (lift * glm::vec3(speed, 0.0f, 0.0f));
}

}  // namespace clackworks
