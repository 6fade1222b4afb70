#pragma once
// TweenIntensity: tweens the intensity of the light on its scene object: v, or v times the
// light's own intensity (captured at the first apply that needs it) with `multiplier`. Without a
// light only curValue is recorded. Its start state is always applied. A plain component, not a
// Tweenable.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "platform/render/light.h"
#include "tween/remembered.h"
#include "tween/value_tween.h"

namespace clackworks {

class TweenIntensity final : public ValueTween<TweenIntensity, platform::Component, float> {
 public:
  float valueIn = 1;
  float valueOut = 0;
  float timeIn = 1;
  float timeOut = 1;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  bool multiplier = false;
  bool startState = true;
  bool activeWhenIn = false;
  bool destroyWhenOut = false;
  bool disactiveWhenOut = false;
  bool ignoreTimeScale = true;
  bool triggerOutWhenInComplete = false;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;

 private:
  Remembered<platform::Light> light;
  float originValue = 0;
  bool originValueSetted = false;

 public:
  bool state = false;

 private:
  RunningTween tween;
  float curValue = 0;

 public:
  using ValueTween::SetValue;
  using ValueTween::SetValueIn;
  using ValueTween::SetValueOut;
  using ValueTween::Switch;

  template <class Visit>
  void VisitAuthoredFields(Visit&& visit) {
    visit("valueIn", valueIn);
    visit("valueOut", valueOut);
    visit("timeIn", timeIn);
    visit("timeOut", timeOut);
    visit("easeIn", easeIn);
    visit("easeOut", easeOut);
    visit("delayIn", delayIn);
    visit("delayOut", delayOut);
    visit("multiplier", multiplier);
    visit("startState", startState);
    visit("activeWhenIn", activeWhenIn);
    visit("destroyWhenOut", destroyWhenOut);
    visit("disactiveWhenOut", disactiveWhenOut);
    visit("ignoreTimeScale", ignoreTimeScale);
    visit("triggerOutWhenInComplete", triggerOutWhenInComplete);
    visit("onInComplete", onInComplete);
    visit("onOutComplete", onOutComplete);
    visit("state", state);
  }

 private:
  friend ValueTween;
  static constexpr TransitionRules kRules{
      .start = StartRule::Always,
      .sameState = SameState::Ignored,
      .activeWhenIn = Activation::EveryTransition,
      .inactive = WhenInactive::TweenRuns,
      .inComplete = {Step::RecordState, Step::RaiseEvent, Step::TriggerOut},
      .outComplete = {Step::RecordState, Step::Destroy, Step::Deactivate, Step::RaiseEvent},
  };

  void Write(float v);
};

extern template class ValueTween<TweenIntensity, platform::Component, float>;

}  // namespace clackworks
