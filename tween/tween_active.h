#pragma once
// TweenActive: shows or hides its own scene object after a delay. In waits `timeIn` seconds and
// then activates the object; Out waits `timeOut` seconds and then deactivates it. The timer is a
// float tween of curValue toward 1 (in) or 0 (out), with no easing and no delay, in unscaled
// time with `ignoreTimeScale`. Before its first frame its state becomes the object's own active
// flag. ForceSetState sets the activation itself.
#include "platform/core/event.h"
#include "tween/remembered.h"
#include "tween/tween_describe.h"
#include "tween/tween_operations.h"
#include "tween/tweenable.h"

namespace clackworks {

class TweenActive final : public TweenOperations<TweenActive, Tweenable> {
 public:
  float timeIn = 1;
  float timeOut = 1;
  bool ignoreTimeScale = true;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;
  bool state = false;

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

  template <class Visit>
  void VisitAuthoredFields(Visit&& visit) {
    visit("timeIn", timeIn);
    visit("timeOut", timeOut);
    visit("ignoreTimeScale", ignoreTimeScale);
    visit("onInComplete", onInComplete);
    visit("onOutComplete", onOutComplete);
    visit("state", state, Section::Runtime);
  }

 private:
  friend TweenOperations;
  void SnapTo(bool /*in*/) {}  // no intermediate values: In and Out only assign State
  void OnInComplete();   // state = true; raise onInComplete; then activate the object
  void OnOutComplete();  // state = false; deactivate the object; then raise onOutComplete
};

}  // namespace clackworks
