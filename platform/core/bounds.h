#pragma once
// Bounds: an axis-aligned box in world space, given by its centre and half sizes (extents).
// Collider::bounds() returns one.
#include <glm/glm.hpp>

namespace platform {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  glm::vec3 Size() const { return extents * 2.0f; }
  glm::vec3 Min() const { return center - extents; }
  glm::vec3 Max() const { return center + extents; }
  // Points on the faces count as inside.
  bool Contains(glm::vec3 p) const { return glm::all(glm::lessThanEqual(glm::abs(p - center), extents)); }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
  }
};

}  // namespace platform
