#pragma once
// TweenParticleEmission: tweens the rate-over-time multiplier of the emission of the particle
// system on its scene object (looked up once, at creation; without one only curValue is
// recorded). `activeWhenIn` activates the object for in transitions only. Its start state is
// always applied. A plain component, not a Tweenable.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "platform/render/particle_system.h"
#include "tween/remembered.h"
#include "tween/value_tween.h"

namespace clackworks {

class TweenParticleEmission final : public ValueTween<TweenParticleEmission, platform::Component, float> {
 public:
  float valueIn = 1;
  float valueOut = 0;
  float timeIn = 1;
  float timeOut = 1;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  bool startState = true;
  bool activeWhenIn = false;
  bool disactiveWhenOut = false;
  bool destroyWhenOut = false;
  bool ignoreTimeScale = true;
  bool triggerOutWhenInComplete = false;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;

 private:
  Remembered<platform::ParticleSystem> ps;

 public:
  bool state = false;

 private:
  RunningTween tween;
  float curValue = 0;

 public:
  using ValueTween::SetValue;
  using ValueTween::Switch;

  void Awake() override { ps.LookUpOnce(sceneObject()); }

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
    visit("startState", startState);
    visit("activeWhenIn", activeWhenIn);
    visit("disactiveWhenOut", disactiveWhenOut);
    visit("destroyWhenOut", destroyWhenOut);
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
      .activeWhenIn = Activation::InTransitions,
      .inactive = WhenInactive::TweenRuns,
      .inComplete = {Step::RecordState, Step::RaiseEvent, Step::TriggerOut},
      .outComplete = {Step::RecordState, Step::Destroy, Step::Deactivate, Step::RaiseEvent},
  };

  void Write(float v) {
    if (auto* system = ps.get()) system->emission.rateOverTimeMultiplier = v;
  }
};

extern template class ValueTween<TweenParticleEmission, platform::Component, float>;

}  // namespace clackworks
