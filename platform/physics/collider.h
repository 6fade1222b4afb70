#pragma once
// Collider: the volume of a scene object for ray casts, overlap queries and trigger contacts.
// Sphere, box and capsule colliders derive from it (primitive_colliders.h). A collider takes
// part while it is active and enabled: it joins its world's Physics service in OnEnable and
// leaves it in OnDisable, which also ends its trigger contacts at once (both sides get
// OnTriggerExit), so deactivating, disabling or destroying it never leaves a stale contact.
// Subclasses that override Awake, OnEnable or OnDisable must call the Collider versions.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/bounds.h"
#include "platform/core/component.h"
#include "platform/core/ray.h"
#include "platform/physics/shape.h"

namespace platform {

class Collider;
class Rigidbody;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // unit surface normal at the point, facing the ray
  float distance = 0.0f;   // from the ray's origin
  Ref<Collider> collider;  // reads null once the collider is destroyed

  // The hit collider's transform, scene object and rigid body, or nullptr.
  Transform* transform() const;
  SceneObject* sceneObject() const;
  Rigidbody* rigidbody() const;
};

class Collider : public Component {
 public:
  // A trigger reports contacts (OnTriggerEnter / OnTriggerExit) with any other collider.
  bool isTrigger = false;

  // World-space axis-aligned bounds of the volume.
  Bounds bounds() const;
  // The point of the volume nearest to `position`; `position` itself when it is inside.
  glm::vec3 ClosestPoint(glm::vec3 position) const;
  // The rigid body on this object or the nearest ancestor, or nullptr. Found again only after
  // components or parents changed somewhere in the world.
  Rigidbody* attachedRigidbody() const;
  // This collider alone against a ray, whether enabled or not.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit* out) const;
  // The volume in world space, from the transform as it is now.
  virtual Shape WorldShape() const = 0;
  // A box that holds bounds(), cheaper to work out: trigger contacts leave out the colliders
  // far from every trigger by it.
  virtual Bounds OuterBounds() const { return bounds(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

 private:
  friend class Physics;
  bool registered_ = false;                    // in the Physics service's list
  bool listedTrigger_ = false;                 // in its list of triggers
  mutable Rigidbody* body_ = nullptr;          // attachedRigidbody() as of...
  mutable std::uint64_t bodyVersion_ = ~0ull;  // ...this World::StructureVersion()
};

}  // namespace platform
