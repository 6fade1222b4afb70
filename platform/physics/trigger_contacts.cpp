// Trigger contacts: which collider pairs touch, and the enter / leave notifications.
#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/physics/notify.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace platform {
namespace {

bool Same(const Collider& a, const Collider& b, const Collider& x, const Collider& y) {
  return (&a == &x && &b == &y) || (&a == &y && &b == &x);
}

void SendEnter(Collider& receiver, Collider& other, Recipients who) {
  NotifyComponents(receiver.sceneObject(), who, [&](Component& c) { c.OnTriggerEnter(other); });
}
void SendExit(Collider& receiver, Collider& other, Recipients who) {
  NotifyComponents(receiver.sceneObject(), who, [&](Component& c) { c.OnTriggerExit(other); });
}

// The interval of a box along the sweep axis, widened a little so that rounding can never drop
// a pair the exact bounds test would keep: the sweep only chooses the pairs to test.
float Margin(const Bounds& b, int axis) { return 1e-4f * (std::abs(b.center[axis]) + b.extents[axis] + 1); }
float SweepMin(const Bounds& b, int axis) { return b.center[axis] - b.extents[axis] - Margin(b, axis); }
float SweepMax(const Bounds& b, int axis) { return b.center[axis] + b.extents[axis] + Margin(b, axis); }

// Whether `b`, widened like the sweep intervals, lies apart from the box from `low` to `high`.
bool Outside(const Bounds& b, glm::vec3 low, glm::vec3 high) {
  const glm::vec3 margin(Margin(b, 0), Margin(b, 1), Margin(b, 2));
  return glm::any(glm::lessThan(b.Max() + margin, low)) || glm::any(glm::greaterThan(b.Min() - margin, high));
}

// The axis along which the boxes' centres spread the most: the sweep meets fewest overlaps there.
template <class Shots, class Indices> int WidestAxis(const Shots& shots, const Indices& indices) {
  if (indices.empty()) return 0;
  glm::vec3 low = shots[indices.front().index].bounds.center, high = low;
  for (const auto& entry : indices) {
    low = glm::min(low, shots[entry.index].bounds.center);
    high = glm::max(high, shots[entry.index].bounds.center);
  }
  const glm::vec3 spread = high - low;
  return spread.y > spread.x ? (spread.z > spread.y ? 2 : 1) : (spread.z > spread.x ? 2 : 0);
}

}  // namespace

bool Physics::InContact(const Collider& a, const Collider& b) const {
  return std::any_of(contacts_.begin(), contacts_.end(),
                     [&](const Contact& c) { return Same(*c.a, *c.b, a, b); });
}

bool Physics::RemoveContact(const Collider& a, const Collider& b) {
  auto it = std::find_if(contacts_.begin(), contacts_.end(),
                         [&](const Contact& c) { return Same(*c.a, *c.b, a, b); });
  if (it == contacts_.end()) return false;
  contacts_.erase(it);
  return true;
}

void Physics::ListTriggers() {
  triggers_.clear();
  for (Collider* collider : colliders_) {
    collider->listedTrigger_ = collider->isTrigger;
    if (collider->isTrigger) triggers_.push_back(collider);
  }
}

void Physics::FindTouching(World& world) {
  while (!TryFindTouching(world)) ListTriggers();
}

// Sweep and prune along the widest axis: only colliders whose intervals overlap there are tested,
// and only pairs with a trigger in them (a collider that is not a trigger meets only the
// triggers open in the sweep). Colliders outside the box around every trigger (widened like the
// sweep intervals) can meet none and stay out of the sweep. The pairs found are then put in
// collider order, as a test of every pair would list them. The triggers' box comes from the
// list of triggers; should a collider's isTrigger no longer match the list, nothing is kept
// and the caller lists the triggers again.
bool Physics::TryFindTouching(World& world) {
  touching_.clear();
  shots_.clear();
  bool anyTrigger = false;
  glm::vec3 triggersLow(0), triggersHigh(0);
  for (Collider* collider : triggers_) {
    if (!collider->isTrigger) return false;
    const Bounds bounds = collider->bounds();
    const glm::vec3 margin(Margin(bounds, 0), Margin(bounds, 1), Margin(bounds, 2));
    const glm::vec3 low = bounds.Min() - margin, high = bounds.Max() + margin;
    triggersLow = anyTrigger ? glm::min(triggersLow, low) : low;
    triggersHigh = anyTrigger ? glm::max(triggersHigh, high) : high;
    anyTrigger = true;
  }
  // Without listed triggers there are pairs only if a collider has become one.
  if (!anyTrigger)
    return std::none_of(colliders_.begin(), colliders_.end(), [](const Collider* c) { return c->isTrigger; });
  const LayerTable& layers = world.Get<LayerTable>();
  sweep_.clear();
  // Colliders and their transforms lie all over the heap: those a few places ahead are asked for
  // while the current one is worked out (the transforms from their own list, so that asking
  // waits for no collider).
  const std::size_t count = colliders_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 8 < count) {
      const char* ahead = reinterpret_cast<const char*>(colliders_[i + 8]);
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);  // isTrigger and the sizes
      const char* transform = reinterpret_cast<const char*>(colliderTransforms_[i + 8]);
      for (int line = 0; line < 4; ++line) __builtin_prefetch(transform + 64 * line);
    }
    Collider* collider = colliders_[i];
    if (collider->isTrigger != collider->listedTrigger_) return false;
    // Outside the triggers' box by a box that holds the collider's bounds: outside by those too.
    if (!collider->isTrigger && Outside(collider->OuterBounds(), triggersLow, triggersHigh)) continue;
    const Shape shape = collider->WorldShape();
    const Bounds bounds = ShapeBounds(shape);
    if (!collider->isTrigger && Outside(bounds, triggersLow, triggersHigh)) continue;
    sweep_.push_back({0, 0, static_cast<std::uint32_t>(shots_.size())});
    shots_.push_back({collider, shape, bounds});
  }
  const int axis = WidestAxis(shots_, sweep_);
  for (SweepEntry& entry : sweep_) {
    entry.from = SweepMin(shots_[entry.index].bounds, axis);
    entry.to = SweepMax(shots_[entry.index].bounds, axis);
  }
  std::sort(sweep_.begin(), sweep_.end(), [](const SweepEntry& a, const SweepEntry& b) {
    return a.from < b.from || (a.from == b.from && a.index < b.index);
  });

  touchingPairs_.clear();
  sweepTriggers_.clear();
  sweepOthers_.clear();
  auto test = [&](std::uint32_t k, std::uint32_t next) {
    const std::uint32_t first = std::min(k, next), second = std::max(k, next);  // in collider order
    const Snapshot& p = shots_[first];
    const Snapshot& q = shots_[second];
    SceneObject& po = p.collider->sceneObject();
    SceneObject& qo = q.collider->sceneObject();
    if (&po == &qo || !layers.LayersCollide(po.Layer(), qo.Layer())) return;
    if (!p.bounds.Intersects(q.bounds) || !ShapesOverlap(p.shape, q.shape)) return;
    const Rigidbody* body = p.collider->attachedRigidbody();
    if (body && body == q.collider->attachedRigidbody()) return;
    touchingPairs_.emplace_back(first, second);
  };
  for (const SweepEntry& next : sweep_) {
    auto closed = [&](const SweepEntry& open) { return open.to < next.from; };
    std::erase_if(sweepTriggers_, closed);
    for (const SweepEntry& open : sweepTriggers_) test(open.index, next.index);
    const bool trigger = shots_[next.index].collider->isTrigger;
    if (trigger) {
      std::erase_if(sweepOthers_, closed);
      for (const SweepEntry& open : sweepOthers_) test(open.index, next.index);
    }
    (trigger ? sweepTriggers_ : sweepOthers_).push_back(next);
  }
  std::sort(touchingPairs_.begin(), touchingPairs_.end());
  for (auto [i, j] : touchingPairs_) touching_.push_back({shots_[i].collider, shots_[j].collider});
  return true;
}

// Leaves first, then enters, so that moving from one volume straight into the next ends with
// the new one entered. Every notification may change the colliders and contacts, so each pair
// is checked again right before it is told.
void Physics::UpdateContacts(World& world) {
  FindTouching(world);
  auto isTouching = [&](const Contact& c) {
    return std::any_of(touching_.begin(), touching_.end(),
                       [&](const Contact& t) { return Same(*t.a, *t.b, *c.a, *c.b); });
  };

  parted_.clear();
  for (const Contact& c : contacts_)
    if (!isTouching(c)) parted_.push_back(c);
  for (const Contact& c : parted_) {
    if (!RemoveContact(*c.a, *c.b)) continue;  // already ended by a handler
    SendExit(*c.a, *c.b, Recipients::Active);
    SendExit(*c.b, *c.a, Recipients::Active);
  }

  for (const Contact& c : touching_) {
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
