#include "platform/physics/primitive_colliders.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/transform.h"

namespace platform {

Shape SphereCollider::WorldShape() const {
  const Transform& t = transform();
  glm::vec3 scale = glm::abs(t.LossyScale());
  return Shape::Sphere(t.TransformPoint(center), std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

namespace {
// A box around the estimated centre that reaches `reach` on each axis, widened so that it holds
// the bounds the exact shape gives from the world matrix, whatever the rounding on either way.
Bounds Widened(const Transform::PointEstimate& center, float reach) {
  return {center.point, glm::vec3(reach * 1.001f + center.slack) + 1e-6f * glm::abs(center.point)};
}
}  // namespace

Bounds SphereCollider::OuterBounds() const {
  const Transform::PointEstimate at = transform().EstimateWorldPoint(center);
  return Widened(at, std::abs(radius) * at.stretch);
}

Shape BoxCollider::WorldShape() const {
  const Transform& t = transform();
  return Shape::OrientedBox(t.TransformPoint(center), glm::mat3_cast(t.Rotation()),
                            size * t.LossyScale() * 0.5f);
}

Bounds BoxCollider::OuterBounds() const {
  // The box's bounds reach out sum_j |R_kj| h_j <= |h| on each axis k, and |h| <= the local
  // half size times the stretch bound (a rotation a hair from unit length is covered by the
  // widening).
  const Transform::PointEstimate at = transform().EstimateWorldPoint(center);
  return Widened(at, glm::length(size * 0.5f) * at.stretch);
}

Shape CapsuleCollider::WorldShape() const {
  const Transform& t = transform();
  const int axis = direction >= 0 && direction <= 2 ? direction : 1;
  glm::vec3 scale = glm::abs(t.LossyScale());
  float radial = 0.0f;
  for (int i = 0; i < 3; ++i)
    if (i != axis) radial = std::max(radial, scale[i]);
  float r = std::abs(radius) * radial;
  float halfCore = std::max(0.0f, std::abs(height) * scale[axis] * 0.5f - r);
  glm::vec3 along(0.0f);
  along[axis] = 1.0f;
  glm::vec3 c = t.TransformPoint(center);
  glm::vec3 dir = t.Rotation() * along;
  return Shape::Capsule(c - dir * halfCore, c + dir * halfCore, r);
}

}  // namespace platform
