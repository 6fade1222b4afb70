#pragma once
// Component: a behaviour attached to a scene object. The world calls its lifecycle steps:
//   Awake        once, at creation (or at the first activation if created inactive)
//   OnEnable     whenever it becomes active and enabled;  OnDisable when it stops being so
//   Start        once, before its first Update (frame step 5)
//   Update / LateUpdate   every frame while active and enabled (steps 6 and 9)
//   OnColliderPointerDown / OnColliderPointerUp   the pointer went down on its collider / was
//                released after that
//   OnTriggerEnter / OnTriggerExit   another collider entered / left its trigger volume
//   OnDestroy    once, when destroyed;  OnApplicationQuit / OnApplicationFocus
// The enabled flag gates Update, LateUpdate and the notifications.
// The world owns every component. A raw pointer (from AddComponent, GetComponent) stays valid
// until the end of the frame in which the component or its object is destroyed; keep a Ref past
// that. See docs/architecture.md.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/core/component_types.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {

class SceneObject;
class Transform;
class World;
class Collider;
class Inspector;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& sceneObject() const { return *owner_; }
  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const { return enabled_ && awoken_ && !destroyed_ && ownerActive_; }

  // Sibling lookups, as on the scene object.
  template <class T> T* GetComponent() const;

  // Timed routines owned by this component; deactivating its scene object stops them.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Delayed calls in scaled time; they survive deactivation and end with the component.
  InvokeId Invoke(std::function<void()> call, float seconds);
  void CancelInvoke(InvokeId id);
  void CancelInvoke();

 protected:
  // For a component whose per-frame work is over until something starts it again: the step no
  // longer calls or even visits it. It leaves at the end of the frame (until then the step may
  // still call it); a rejoin puts it back in its place in the order at once, and undoes a leave
  // not yet done. Either may be repeated; a rejoin of one that is still in the step costs a
  // search of the step's list, which a component that knows it never left can spare.
  void LeaveStep(component_types::Step step);
  void RejoinStep(component_types::Step step);

  // A copy (used when a live tree is instantiated) shares nothing with the original but its
  // authored values; it belongs to no object until the world attaches it.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

 public:  // lifecycle steps, called by the world
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The base steps tell the type table that this class leaves them empty (component_types.h).
  virtual void Update() { component_types::MarkStepEmpty(concreteType_, component_types::Step::Update); }
  virtual void LateUpdate() {
    component_types::MarkStepEmpty(concreteType_, component_types::Step::LateUpdate);
  }
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  // The pointer went down on this object's collider / was released after going down on it.
  // (Screen widgets get their own pointer events through the UI handler interfaces.)
  virtual void OnColliderPointerDown() {}
  virtual void OnColliderPointerUp() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // Describes authored fields and actions to a tool (see inspector.h); nothing by default.
  virtual void Describe(Inspector& /*inspector*/) {}

 private:
  friend class World;
  friend class SceneObject;
  using Cloner = Component* (*)(const Component&);

  // What the per-frame steps check first, so that it shares the start of the object with the
  // pointer to the class's routines. ownerActive_ is the owner's active-in-hierarchy flag, kept
  // here (and the owner's world and transform below) so that the per-frame checks and lookups
  // read the component alone; the scene object updates them.
  bool ownerActive_ = true;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable was called and OnDisable not yet
  bool destroyed_ = false;
  bool waiting_ = false;            // found unable to start by the last start pass, which keeps it waiting
  std::uint32_t routineCount_ = 0;  // routines and delayed calls the world holds for it
  std::uint32_t invokeCount_ = 0;
  TypeId concreteType_ = kNoTypeId;  // its own class; set when attached to an object
  SceneObject* owner_ = nullptr;
  World* world_ = nullptr;
  Transform* transform_ = nullptr;
  Cloner clone_ = nullptr;
  std::uint64_t routineFloor_ = 0;  // none of its routines the world holds has a lower id
  std::size_t worldIndex_ = 0;      // position in the world's component list

  template <class T> friend T* ComponentAs(Component* component);
};

// The component as a T (a component class or a handler interface), or nullptr: what dynamic_cast
// answers, read from the type table after the first time a class pair is met.
template <class T> T* ComponentAs(Component* component) {
  using Plain = std::remove_const_t<T>;
  if (!component) return nullptr;
  if (component->concreteType_ == kNoTypeId) return dynamic_cast<Plain*>(component);
  std::ptrdiff_t& offset = component_types::Offset(component->concreteType_, QueryIdOf<Plain>());
  if (offset == component_types::kUnknown) {
    Plain* cast = dynamic_cast<Plain*>(component);
    offset =
        cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : component_types::kNotA;
  }
  if (offset == component_types::kNotA) return nullptr;
  return reinterpret_cast<Plain*>(reinterpret_cast<char*>(component) + offset);
}
template <class T> const T* ComponentAs(const Component* component) {
  return ComponentAs<T>(const_cast<Component*>(component));
}

}  // namespace platform

// The transform and the scene object complete this header (and define GetComponent).
#include "platform/core/transform.h"
