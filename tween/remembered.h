#pragma once
// Per-instance helpers of the tween components.
//
// Remembered<T>: a sibling component that a member drives, looked up when first needed and kept
// once found; one that is missing (or was destroyed) is looked up again at the next need.
// LookUpOnce is for the members that look their target up once, at creation, and keep the answer.
//
// RunningTween: the handle of the tween a component started last.
//
// A copy of a component (an instantiated live tree) remembers no target and owns no tween: it
// finds its own targets and never kills the original's tween.
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/packages/tween_engine.h"

namespace clackworks {

template <class T> class Remembered {
 public:
  Remembered() = default;
  Remembered(const Remembered&) {}
  Remembered& operator=(const Remembered&) { return *this; }

  T* Find(const platform::SceneObject& object) {
    if (!ref_) ref_ = object.GetComponent<T>();
    return ref_.get();
  }
  // The first component of type T on the object that passes `accept`.
  template <class Accept> T* Find(const platform::SceneObject& object, Accept&& accept) {
    if (!ref_)
      for (T* candidate : object.GetComponents<T>())
        if (accept(*candidate)) {
          ref_ = candidate;
          break;
        }
    return ref_.get();
  }
  void LookUpOnce(const platform::SceneObject& object) { ref_ = object.GetComponent<T>(); }
  void Set(T* target) { ref_ = target; }
  T* get() const { return ref_.get(); }

 private:
  platform::Ref<T> ref_;
};

struct RunningTween {
  platform::TweenHandle handle;

  RunningTween() = default;
  RunningTween(const RunningTween&) {}
  RunningTween& operator=(const RunningTween&) { return *this; }
};

}  // namespace clackworks
