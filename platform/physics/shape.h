#pragma once
// Shape: a collider's volume in world space, and the geometry on it that ray casts, overlap
// queries and trigger contacts use. Two kinds cover every collider:
//   a swept sphere (points within `radius` of the segment a..b; a sphere when a == b), and
//   an oriented box (centre, three unit axes, half sizes).
// Touching counts as overlapping. A ray that starts inside a shape does not hit it.
#include <glm/glm.hpp>

#include "platform/core/bounds.h"
#include "platform/core/ray.h"

namespace platform {

struct Shape {
  enum class Kind { SweptSphere, Box };
  Kind kind = Kind::SweptSphere;
  // Swept sphere
  glm::vec3 a{0.0f}, b{0.0f};
  float radius = 0.0f;
  // Box
  glm::vec3 center{0.0f};
  glm::mat3 axes{1.0f};  // columns: the box's local x, y, z in world space
  glm::vec3 half{0.0f};

  static Shape Sphere(glm::vec3 center, float radius);
  static Shape Capsule(glm::vec3 a, glm::vec3 b, float radius);
  static Shape OrientedBox(glm::vec3 center, glm::mat3 axes, glm::vec3 half);
};

struct ShapeHit {
  float distance = 0.0f;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
};

Bounds ShapeBounds(const Shape& shape);
// The point of the shape nearest to p; p itself when p is inside.
glm::vec3 ClosestPointOnShape(const Shape& shape, glm::vec3 p);
// The first surface point along the ray within maxDistance.
bool RaycastShape(const Shape& shape, const Ray& ray, float maxDistance, ShapeHit* out);
bool ShapesOverlap(const Shape& first, const Shape& second);

}  // namespace platform
