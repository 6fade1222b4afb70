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

// A point of the object's local space carried to world space: through the object's own local
// pose and its parent's by hand (scale, turn, move: what the world matrices do), the rest by
// the grandparent's world matrix. The objects that move every frame are mostly the object
// itself or its parent (a toy on a bobbing hanger); their world matrices would be made again
// just for this point. Also the lossy scale, multiplied in the order Transform::LossyScale uses,
// and `slack`: a bound on how far rounding may set this point apart from the one the object's
// world matrix gives.
struct Carried {
  glm::vec3 point;
  glm::vec3 scale;
  float slack;
};

// Written out by component: this runs for every collider every frame.
Carried CarryUp(const Transform& t, glm::vec3 local) {
  constexpr float kRounding = 1e-5f;  // some 80 float steps of error for each level
  float x = local.x, y = local.y, z = local.z;
  glm::vec3 scale(1.0f);
  float slack = 0.0f;  // a bound on the length of the error vector
  const Transform* at = &t;
  for (int level = 0; at && level < 2; ++level, at = at->Parent()) {
    const glm::vec3 s = at->LocalScale(), move = at->LocalPosition();
    const glm::quat turn = at->LocalRotation();
    glm::vec3 q(s.x * x, s.y * y, s.z * z);
    const float size = std::abs(q.x) + std::abs(q.y) + std::abs(q.z) + std::abs(move.x) + std::abs(move.y) +
                       std::abs(move.z);
    float stretch = std::max(std::max(std::abs(s.x), std::abs(s.y)), std::abs(s.z));
    // Most objects do not turn in their parent: no rotation to work out for them.
    if (turn.w != 1.0f || turn.x != 0.0f || turn.y != 0.0f || turn.z != 0.0f) {
      q = turn * q;
      stretch *= std::max(1.0f, glm::dot(turn, turn));
    }
    x = q.x + move.x;
    y = q.y + move.y;
    z = q.z + move.z;
    scale *= s;
    // A level stretches the error so far by at most its largest scale (a turn keeps lengths, up
    // to how far the quaternion is from unit length) and adds its own, relative to what it adds.
    slack = (slack + kRounding * size) * stretch;
  }
  if (at) {
    const glm::mat4& m = at->LocalToWorld();
    const float size = std::abs(m[0][0] * x) + std::abs(m[0][1] * x) + std::abs(m[0][2] * x) +
                       std::abs(m[1][0] * y) + std::abs(m[1][1] * y) + std::abs(m[1][2] * y) +
                       std::abs(m[2][0] * z) + std::abs(m[2][1] * z) + std::abs(m[2][2] * z) +
                       std::abs(m[3][0]) + std::abs(m[3][1]) + std::abs(m[3][2]);
    // The matrix stretches no vector by more than its Frobenius norm.
    float squares = 0.0f;
    for (int c = 0; c < 3; ++c) squares += m[c][0] * m[c][0] + m[c][1] * m[c][1] + m[c][2] * m[c][2];
    slack = slack * std::sqrt(squares) + kRounding * size;
    const float wx = m[0][0] * x + m[1][0] * y + m[2][0] * z + m[3][0];
    const float wy = m[0][1] * x + m[1][1] * y + m[2][1] * z + m[3][1];
    const float wz = m[0][2] * x + m[1][2] * y + m[2][2] * z + m[3][2];
    x = wx;
    y = wy;
    z = wz;
    for (; at; at = at->Parent()) scale *= at->LocalScale();
  }
  return {{x, y, z}, scale, slack};
}

// A box around `center` that reaches `reach` on each axis, widened so that it holds the bounds
// the exact shape gives, whatever the rounding there.
Bounds Widened(const Carried& c, float reach) {
  return {c.point, glm::vec3(reach * 1.001f + c.slack) + 1e-6f * glm::abs(c.point)};
}

}  // namespace

Bounds SphereCollider::OuterBounds() const {
  const Carried c = CarryUp(transform(), center);
  const glm::vec3 scale = glm::abs(c.scale);
  return Widened(c, std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

Shape BoxCollider::WorldShape() const {
  const Transform& t = transform();
  return Shape::OrientedBox(t.TransformPoint(center), glm::mat3_cast(t.Rotation()),
                            size * t.LossyScale() * 0.5f);
}

Bounds BoxCollider::OuterBounds() const {
  // The box's bounds reach out sum_j |R_kj| h_j <= |h| on each axis k (a rotation a hair from
  // unit length is covered by the widening).
  const Carried c = CarryUp(transform(), center);
  return Widened(c, glm::length(size * c.scale * 0.5f));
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

Bounds CapsuleCollider::OuterBounds() const {
  // The capsule reaches its radius past the end points, which lie half the height less the
  // radius from the centre: max(radius, half height) in all.
  const int axis = direction >= 0 && direction <= 2 ? direction : 1;
  const Carried c = CarryUp(transform(), center);
  const glm::vec3 scale = glm::abs(c.scale);
  float radial = 0.0f;
  for (int i = 0; i < 3; ++i)
    if (i != axis) radial = std::max(radial, scale[i]);
  return Widened(c, std::max(std::abs(radius) * radial, std::abs(height) * scale[axis] * 0.5f));
}

}  // namespace platform
