#pragma once
// TweenActive: shows or hides its own scene object after a delay. In waits `timeIn` seconds and
// then activates the object; Out waits `timeOut` seconds and then deactivates it. The timer is a
// float tween of curValue toward 1 (in) or 0 (out), with no easing and no delay, in unscaled
// time with `ignoreTimeScale`. Before its first frame its state becomes the object's own active
// flag. ForceSetState sets the activation itself.
#include "platform/core/event.h"
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/tween_describe.h"
#include "tween/tween_operations.h"
#include "tween/tweenable.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_ACTIVE_FIELDS(X) \
  X(float, timeIn, 1)                     \
  X(float, timeOut, 1)                    \
  X(bool, ignoreTimeScale, true)          \
  X(platform::Event<>, onInComplete, {})  \
  X(platform::Event<>, onOutComplete, {}) \
  X(bool, state, false, Runtime)

class TweenActive final : public TweenOperations<TweenActive, Tweenable> {
 public:
  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_ACTIVE_FIELDS)

 private:
  RunningTween tween;
  float curValue = 0;  // 0 = out, 1 = in; never shown

 public:
  bool State() const override { return state; }
  void SetState(bool value) override;
  // Sets the object's activation to `value` and records it as the state.
  void ForceSetState(bool value);
  using TweenOperations::Switch;

  void Start() override { state = sceneObject().ActiveSelf(); }
  void Describe(platform::Inspector& inspector) override;

 private:
  friend TweenOperations;
  void SnapTo(bool /*in*/) {}  // no intermediate values: In and Out only assign State
  void OnInComplete();         // state = true; raise onInComplete; then activate the object
  void OnOutComplete();        // state = false; deactivate the object; then raise onOutComplete
};

}  // namespace clackworks
