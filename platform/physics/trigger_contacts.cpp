// Trigger contacts: which collider pairs touch, and the enter / leave notifications.
#include <algorithm>

#include "platform/core/world.h"
#include "platform/physics/notify.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace platform {
namespace {

struct Snapshot {
  Collider* collider;
  Shape shape;
  Bounds bounds;
  const Rigidbody* body;
};

bool Same(const Collider& a, const Collider& b, const Collider& x, const Collider& y) {
  return (&a == &x && &b == &y) || (&a == &y && &b == &x);
}

void SendEnter(Collider& receiver, Collider& other, Recipients who) {
  NotifyComponents(receiver.sceneObject(), who, [&](Component& c) { c.OnTriggerEnter(other); });
}
void SendExit(Collider& receiver, Collider& other, Recipients who) {
  NotifyComponents(receiver.sceneObject(), who, [&](Component& c) { c.OnTriggerExit(other); });
}

}  // namespace

bool Physics::InContact(const Collider& a, const Collider& b) const {
  return std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return Same(*c.a, *c.b, a, b); });
}

bool Physics::RemoveContact(const Collider& a, const Collider& b) {
  auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return Same(*c.a, *c.b, a, b); });
  if (it == contacts_.end()) return false;
  contacts_.erase(it);
  return true;
}

std::vector<Physics::Contact> Physics::FindTouching(World& world) const {
  if (std::none_of(colliders_.begin(), colliders_.end(), [](const Collider* c) { return c->isTrigger; })) return {};
  const LayerTable& layers = world.Get<LayerTable>();
  std::vector<Snapshot> shots;
  shots.reserve(colliders_.size());
  for (Collider* collider : colliders_) {
    Shape shape = collider->WorldShape();
    shots.push_back({collider, shape, ShapeBounds(shape), collider->attachedRigidbody()});
  }
  std::vector<Contact> touching;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    for (std::size_t j = i + 1; j < shots.size(); ++j) {
      const Snapshot& p = shots[i];
      const Snapshot& q = shots[j];
      if (!p.collider->isTrigger && !q.collider->isTrigger) continue;
      SceneObject& po = p.collider->sceneObject();
      SceneObject& qo = q.collider->sceneObject();
      if (&po == &qo || (p.body && p.body == q.body)) continue;
      if (!layers.LayersCollide(po.Layer(), qo.Layer())) continue;
      if (!p.bounds.Intersects(q.bounds) || !ShapesOverlap(p.shape, q.shape)) continue;
      touching.push_back({p.collider, q.collider});
    }
  }
  return touching;
}

// Leaves first, then enters, so that moving from one volume straight into the next ends with
// the new one entered. Every notification may change the colliders and contacts, so each pair
// is checked again right before it is told.
void Physics::UpdateContacts(World& world) {
  const std::vector<Contact> touching = FindTouching(world);
  auto isTouching = [&](const Contact& c) {
    return std::any_of(touching.begin(), touching.end(), [&](const Contact& t) { return Same(*t.a, *t.b, *c.a, *c.b); });
  };

  std::vector<Contact> parted;
  for (const Contact& c : contacts_)
    if (!isTouching(c)) parted.push_back(c);
  for (const Contact& c : parted) {
    if (!RemoveContact(*c.a, *c.b)) continue;  // already ended by a handler
    SendExit(*c.a, *c.b, Recipients::Active);
    SendExit(*c.b, *c.a, Recipients::Active);
  }

  for (const Contact& c : touching) {
    if (!c.a->registered_ || !c.b->registered_ || InContact(*c.a, *c.b)) continue;
    contacts_.push_back(c);
    SendEnter(*c.a, *c.b, Recipients::Active);
    if (InContact(*c.a, *c.b)) SendEnter(*c.b, *c.a, Recipients::Active);
  }
}

// Called when a collider stops taking part: its contacts end now, and both sides hear it.
void Physics::EndContactsOf(Collider& collider) {
  std::vector<Contact> ending;
  for (const Contact& c : contacts_)
    if (c.a == &collider || c.b == &collider) ending.push_back(c);
  for (const Contact& c : ending) {
    if (!RemoveContact(*c.a, *c.b)) continue;
    Collider& other = c.a == &collider ? *c.b : *c.a;
    SendExit(collider, other, Recipients::Going);
    SendExit(other, collider, Recipients::Going);
  }
}

}  // namespace platform
