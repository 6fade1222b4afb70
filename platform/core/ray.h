#pragma once
// Ray: a half-line from an origin along a unit direction. Camera rays and physics ray casts
// share it. The constructor normalises the direction (a zero direction stays zero and hits
// nothing).
#include <glm/glm.hpp>

#include "platform/core/space.h"

namespace platform {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  Ray(glm::vec3 from, glm::vec3 towards) : origin(from), direction(NormalizeOrZero(towards)) {}

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
