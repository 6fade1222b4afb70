#pragma once
// Physics: one per world (world.Get<Physics>(), made by the first collider or rigid body). It
// keeps the active colliders and bodies, and runs two steps of the frame:
//   Step             (frame step 3) integrates the bodies, then updates trigger contacts and
//                    sends OnTriggerEnter / OnTriggerExit to every enabled component of both
//                    objects; each side gets the other collider. Leaves go out before enters.
//   DispatchPointer  (frame step 4, after the UI) on a press, casts a ray from the main camera
//                    through the pointer against every active collider (triggers and all layers
//                    included) and sends OnColliderPointerDown to the components of the nearest hit's
//                    object; on the release, OnColliderPointerUp goes to the components of the collider
//                    pressed, if it is still active, wherever the pointer is then.
// A trigger contact is a trigger collider touching any other collider (trigger or not) of
// another object and another body, whose layers collide in the LayerTable's matrix. It ends
// when they part (seen by Step) or at once when either collider is disabled, deactivated or
// destroyed (then components of the going object that are still enabled are told too).
//
// Queries on this world: Cast, CastAll, Overlap. The static facades (Raycast, RaycastAll,
// OverlapSphere, Gravity) do the same on the current world, as game code calls them:
//   RaycastHit hit;
//   if (Physics::Raycast(ray, 100.0f, 1 << LayerMask::NameToLayer("Lato"), &hit)) ...
// Queries skip disabled colliders and inactive objects, and include triggers.
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/object.h"
#include "platform/core/ray.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"

namespace platform {

class World;
class InputState;
class Rigidbody;

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

struct PhysicsSettings {
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
};

class Physics {
 public:
  Physics() = default;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  PhysicsSettings settings;

  // ---- Frame hooks
  void Step(World& world, float deltaTime);
  void DispatchPointer(World& world, const InputState& input);

  // ---- Queries on this world
  // The nearest hit within maxDistance on the layers of layerMask.
  bool Cast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* out) const;
  // Every hit, nearest first.
  std::vector<RaycastHit> CastAll(const Ray& ray, float maxDistance, int layerMask) const;
  // Colliders touching the sphere, in the order they became active.
  std::vector<Collider*> Overlap(glm::vec3 center, float radius, int layerMask) const;

  // ---- State, for tools and tests
  const std::vector<Collider*>& Colliders() const { return colliders_; }
  const std::vector<Rigidbody*>& Bodies() const { return bodies_; }
  bool InContact(const Collider& a, const Collider& b) const;
  std::size_t ContactCount() const { return contacts_.size(); }
  Collider* PressedCollider() const { return pressed_.get(); }  // the press in progress, if any

  // ---- Facades over the current world
  static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* out = nullptr);
  static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                      RaycastHit* out = nullptr);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfiniteDistance,
                                            int layerMask = kAllLayers);
  static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int layerMask = kAllLayers);
  static glm::vec3 Gravity();
  static void SetGravity(glm::vec3 gravity);

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Contact {
    Collider* a;
    Collider* b;
  };

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

  // Trigger contacts (trigger_contacts.cpp)
  // A collider as the contact step sees it this frame.
  struct Snapshot {
    Collider* collider;
    Shape shape;
    Bounds bounds;
  };
  // Fills touching_ with the touching pairs, in the order of colliders_ (by first, then second).
  void FindTouching(World& world);
  // FindTouching with the listed triggers; false when the list is out of date.
  bool TryFindTouching(World& world);
  // Makes triggers_ what colliders_ holds now.
  void ListTriggers();
  void UpdateContacts(World& world);
  bool RemoveContact(const Collider& a, const Collider& b);
  void EndContactsOf(Collider& collider);

  // Pointer (pointer_dispatch.cpp)
  void Press(World& world, glm::vec2 screenPosition);
  void Release();

  std::vector<Collider*> colliders_;                  // active and enabled, in the order they became so
  std::vector<const Transform*> colliderTransforms_;  // theirs, to ask for their memory early
  // Those of colliders_ that were triggers when last looked at (Collider::listedTrigger_), so
  // that the triggers' box is found without visiting every collider first.
  std::vector<Collider*> triggers_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Contact> contacts_;
  Ref<Collider> pressed_;
  // Scratch of a step, kept so that a steady frame allocates nothing.
  std::vector<Ref<Rigidbody>> stepBodies_;
  // A snapshot's interval along the sweep axis.
  struct SweepEntry {
    float from, to;
    std::uint32_t index;  // into shots_
  };
  std::vector<Snapshot> shots_;
  std::vector<SweepEntry> sweep_;          // in order of `from`
  std::vector<SweepEntry> sweepTriggers_;  // open in the sweep: triggers, and the rest
  std::vector<SweepEntry> sweepOthers_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> touchingPairs_;
  std::vector<Contact> touching_;
  std::vector<Contact> parted_;
};

}  // namespace platform
