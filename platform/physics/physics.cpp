// The Physics service: its lists, the step, the queries and the facades.
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"

namespace platform {

// Registering twice does nothing. colliders_ and colliderTransforms_ grow together, so the same
// index in both means the same collider.
void Physics::Register(Collider& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  colliders_.push_back(&collider);
  colliderTransforms_.push_back(&collider.transform());
  if (collider.isTrigger) {
    collider.listedTrigger_ = true;
    triggers_.push_back(&collider);
  }
}

void Physics::Unregister(Collider& collider) {
  if (!collider.registered_) return;
  collider.registered_ = false;
  const auto place = std::find(colliders_.begin(), colliders_.end(), &collider);
  // The index comes from `place`, so this erase must run before the next one invalidates that
  // iterator. Both erases keep the order of the rest, which Overlap's results and the ties in
  // casts depend on.
  colliderTransforms_.erase(colliderTransforms_.begin() + (place - colliders_.begin()));
  colliders_.erase(place);
  // Tests the listing flag rather than isTrigger, which is public and may have changed since
  // Register; going by isTrigger could leave a dangling pointer in triggers_.
  if (collider.listedTrigger_) {
    collider.listedTrigger_ = false;
    std::erase(triggers_, &collider);
  }
  // Comes last, when the collider is already out of every list, so a query made by an exit handler
  // no longer finds it.
  EndContactsOf(collider);
}

void Physics::Register(Rigidbody& body) {
  // A body listed twice would be integrated twice in one step.
  if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void Physics::Unregister(Rigidbody& body) { std::erase(bodies_, &body); }

void Physics::Step(World& world, float deltaTime) {
  // A body's step may not add or remove bodies, but keep the walk safe all the same.
  stepBodies_.assign(bodies_.begin(), bodies_.end());
  for (const auto& ref : stepBodies_)
    if (Rigidbody* body = ref.get(); body && body->IsActiveAndEnabled())
      body->Integrate(settings.gravity, deltaTime);
  // Runs after every body has moved, so contacts reflect this step's positions.
  UpdateContacts(world);
}

// ---- Queries

std::vector<RaycastHit> Physics::CastAll(const Ray& ray, float maxDistance, int layerMask) const {
  std::vector<RaycastHit> hits;
  for (Collider* collider : colliders_) {
    if (!LayerInMask(collider->sceneObject().Layer(), layerMask)) continue;
    RaycastHit hit;
    if (collider->Raycast(ray, maxDistance, &hit)) hits.push_back(hit);
  }
  // Stable, so hits at equal distance stay in the order their colliders were registered.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits;
}

bool Physics::Cast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* out) const {
  bool found = false;
  RaycastHit best;
  for (Collider* collider : colliders_) {
    if (!LayerInMask(collider->sceneObject().Layer(), layerMask)) continue;
    RaycastHit hit;
    // Each hit shortens the ray for the colliders after it: with maxDistance 100 and a hit at 8,
    // the next is tested only up to 8. Another hit at exactly 8 fails the strict comparison, so
    // the earlier registered collider wins, as in CastAll.
    float reach = found ? best.distance : maxDistance;
    if (collider->Raycast(ray, reach, &hit) && (!found || hit.distance < best.distance)) {
      best = hit;
      found = true;
    }
  }
  // On a miss `out` is left untouched; it may be null when only the answer matters.
  if (found && out) *out = best;
  return found;
}

std::vector<Collider*> Physics::Overlap(glm::vec3 center, float radius, int layerMask) const {
  std::vector<Collider*> found;
  // Written as a negation so that a NaN radius is turned away along with negative ones; zero
  // passes and probes a single point.
  if (!(radius >= 0.0f)) return found;
  const Shape probe = Shape::Sphere(center, radius);
  for (Collider* collider : colliders_)
    if (LayerInMask(collider->sceneObject().Layer(), layerMask) &&
        ShapesOverlap(probe, collider->WorldShape()))
      found.push_back(collider);
  return found;
}

// ---- Facades

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* out) {
  return World::Current().Get<Physics>().Cast(ray, maxDistance, layerMask, out);
}
bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask,
                      RaycastHit* out) {
  return Raycast(Ray(origin, direction), maxDistance, layerMask, out);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  return World::Current().Get<Physics>().CastAll(ray, maxDistance, layerMask);
}
std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, int layerMask) {
  return World::Current().Get<Physics>().Overlap(center, radius, layerMask);
}
glm::vec3 Physics::Gravity() { return World::Current().Get<Physics>().settings.gravity; }
// Changes only the current world's settings, which Step reads afresh for each body.
void Physics::SetGravity(glm::vec3 gravity) { World::Current().Get<Physics>().settings.gravity = gravity; }

}  // namespace platform
