/*
 * Moves a body by its velocities and gathers the pushes it receives between steps. A push either
 * changes the velocity on the spot or adds to a pending acceleration, which the next Integrate
 * takes up and clears. While enabled, the body is in the list of its world's Physics, whose Step
 * calls Integrate.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/space.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace platform {

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      pendingAcceleration_ += force / EffectiveMass();
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity += force / EffectiveMass();
      break;
    case ForceMode::VelocityChange:
      velocity += force;
      break;
  }
}

void Rigidbody::AddExplosionForce(float force, glm::vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (isKinematic) return;
  const glm::vec3 body = transform().Position();
  float strength = force;
  if (radius > 0.0f) {
    float distance = glm::distance(body, position);
    if (distance > radius) return;
    // Linear falloff: at distance 1 of radius 4 the push keeps 0.75 of its strength, at the radius
    // 0.
    strength *= 1.0f - distance / radius;
  }
  glm::vec3 direction = NormalizeOrZero(body - (position - glm::vec3(0.0f, upwardsModifier, 0.0f)));
  AddForce(direction * strength, mode);
}

void Rigidbody::Integrate(glm::vec3 gravity, float deltaTime) {
  glm::vec3 acceleration = pendingAcceleration_;
  // Cleared before the early return, so a kinematic body does not carry old forces into the step
  // after it is released.
  pendingAcceleration_ = glm::vec3(0.0f);
  if (isKinematic || !(deltaTime > 0.0f)) return;
  if (useGravity) acceleration += gravity;
  velocity += acceleration * deltaTime;
  // Dividing keeps the factor between 0 and 1, so strong drag cannot reverse the motion: drag 2
  // over 0.5 s halves the velocity.
  if (drag > 0.0f) velocity *= 1.0f / (1.0f + drag * deltaTime);
  if (angularDrag > 0.0f) angularVelocity *= 1.0f / (1.0f + angularDrag * deltaTime);

  Transform& t = transform();
  t.SetPosition(t.Position() + velocity * deltaTime);
  float speed = glm::length(angularVelocity);
  if (speed > 0.0f) {
    float degrees = glm::degrees(speed * deltaTime);
    // Multiplied on the left because the axis is in world space.
    t.SetRotation(AngleAxis(degrees, angularVelocity / speed) * t.Rotation());
  }
}

void Rigidbody::Awake() { world().Get<Physics>(); }
void Rigidbody::OnEnable() { world().Get<Physics>().Register(*this); }
void Rigidbody::OnDisable() {
  if (auto* physics = world().Find<Physics>()) physics->Unregister(*this);
}

}  // namespace platform
