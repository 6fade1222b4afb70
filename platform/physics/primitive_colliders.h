#pragma once
// The three collider volumes. Sizes are in the object's local space; the transform's world
// pose places them:
//   SphereCollider   centre and radius; the radius grows by the largest absolute scale axis
//   BoxCollider      centre and size; each side scales by its own axis, and the box turns with
//                    the object
//   CapsuleCollider  centre, radius, height (end to end, caps included) and the axis it runs
//                    along (0 x, 1 y, 2 z); the height scales by that axis, the radius by the
//                    larger of the other two; the capsule turns with the object
#include <glm/glm.hpp>

#include "platform/physics/collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  Shape WorldShape() const override;
  Bounds OuterBounds() const override;
};

class BoxCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  Shape WorldShape() const override;
  Bounds OuterBounds() const override;  // the sphere around the box: no rotation needed
};

class CapsuleCollider : public Collider {
 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // 0 x, 1 y, 2 z; other values read as y

  Shape WorldShape() const override;
};

}  // namespace platform
