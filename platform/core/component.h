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
#include <coroutine>
#include <functional>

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
  Transform& transform() const;
  World& world() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;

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
  // A copy (used when a live tree is instantiated) shares nothing with the original but its
  // authored values; it belongs to no object until the world attaches it.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;

 public:  // lifecycle steps, called by the world
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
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

  SceneObject* owner_ = nullptr;
  Cloner clone_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable was called and OnDisable not yet
  bool destroyed_ = false;
  std::size_t worldIndex_ = 0;  // position in the world's component list
};

}  // namespace platform

// The transform and the scene object complete this header (and define GetComponent).
#include "platform/core/transform.h"
