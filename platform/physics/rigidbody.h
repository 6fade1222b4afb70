#pragma once
// Rigidbody: a body that the physics step moves. Each step a body that is not kinematic takes
// gravity (when useGravity) and the forces added since the last step into its velocity, then
// moves by the new velocity (semi-implicit Euler) and turns by its angular velocity. Bodies do
// not collide with each other; colliders on the body or its children only report contacts.
// Forces on a kinematic body are ignored.
#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace platform {

enum class ForceMode {
  Force,           // mass-dependent, spread over the next step
  Acceleration,    // mass-independent, spread over the next step
  Impulse,         // mass-dependent, at once
  VelocityChange,  // mass-independent, at once
};

// Stored for the game and the ragdolls; every mode moves the same way, as there is no
// collision response to make continuous detection matter.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

class Rigidbody : public Component {
 public:
  float mass = 1.0f;                // values below 1e-7 count as 1e-7
  float drag = 0.0f;                // velocity *= 1 / (1 + drag * dt) each step
  float angularDrag = 0.05f;        // the same for the angular velocity
  glm::vec3 velocity{0.0f};         // world units per second
  glm::vec3 angularVelocity{0.0f};  // radians per second about a world axis
  bool isKinematic = false;
  bool useGravity = true;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  // A push away from `position`: along the line from (position - (0, upwardsModifier, 0)) to the
  // body's position, of strength `force` scaled by 1 - distance / radius, where distance runs from
  // `position` to the body. Nothing beyond the radius; a radius of 0 or less pushes with the full
  // force at any distance. A body exactly at the push point gets nothing.
  void AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);
  // One physics step (Physics::Step calls it for every active body).
  void Integrate(glm::vec3 gravity, float deltaTime);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Rigidbody() = default;
  Rigidbody(const Rigidbody&) = default;

 private:
  float EffectiveMass() const { return mass < 1e-7f ? 1e-7f : mass; }
  glm::vec3 pendingAcceleration_{0.0f};  // from Force and Acceleration, used by the next step
};

}  // namespace platform
