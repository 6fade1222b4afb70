/*
 * Answers geometric queries by asking the subclass for its WorldShape on each call and passing
 * that to the shape functions, so no shape is stored here. Enabling and disabling the collider
 * enters it in and removes it from its world's Physics service. RaycastHit resolves its collider
 * reference on each access.
 */
#include "platform/physics/collider.h"

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace platform {

Transform* RaycastHit::transform() const {
  Collider* c = collider.get();
  return c ? &c->transform() : nullptr;
}
SceneObject* RaycastHit::sceneObject() const {
  Collider* c = collider.get();
  return c ? &c->sceneObject() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.get();
  return c ? c->attachedRigidbody() : nullptr;
}

Bounds Collider::bounds() const { return ShapeBounds(WorldShape()); }

glm::vec3 Collider::ClosestPoint(glm::vec3 position) const {
  return ClosestPointOnShape(WorldShape(), position);
}

Rigidbody* Collider::attachedRigidbody() const {
  const std::uint64_t version = world().StructureVersion();
  // A null result is kept too, so a collider without a body does not search its ancestors again
  // until the version moves.
  if (bodyVersion_ != version) {
    body_ = sceneObject().GetComponentInParent<Rigidbody>(true);
    bodyVersion_ = version;
  }
  return body_;
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit* out) const {
  ShapeHit hit;
  if (!RaycastShape(WorldShape(), ray, maxDistance, &hit)) return false;
  // A null `out` asks only whether the ray hits; a miss leaves `out` untouched.
  if (out) {
    out->point = hit.point;
    out->normal = hit.normal;
    out->distance = hit.distance;
    out->collider = const_cast<Collider*>(this);
  }
  return true;
}

void Collider::Awake() { world().Get<Physics>(); }
void Collider::OnEnable() { world().Get<Physics>().Register(*this); }
void Collider::OnDisable() {
  if (auto* physics = world().Find<Physics>()) physics->Unregister(*this);
}

}  // namespace platform
