#pragma once
// Joint: links a body to another (or to the world when connectedBody is empty). Ragdoll rigs
// carry joints as data; the physics step does not solve them.
#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {

class Rigidbody;

class Joint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  glm::vec3 anchor{0.0f};            // in the object's local space
  glm::vec3 axis{1.0f, 0.0f, 0.0f};  // in the object's local space
  float breakForce = INFINITY;
  float breakTorque = INFINITY;
};

}  // namespace platform
