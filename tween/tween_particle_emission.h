#pragma once
// TweenParticleEmission: tweens the rate-over-time multiplier of the emission of the particle
// system on its scene object (looked up once, at creation; without one only curValue is
// recorded). `activeWhenIn` activates the object for in transitions only. Its start state is
// always applied. A plain component, not a Tweenable.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "platform/render/particle_system.h"
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/value_tween.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_PARTICLE_EMISSION_FIELDS(X) \
  X(float, valueIn, 1)                               \
  X(float, valueOut, 0)                              \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 1)               \
  X(bool, startState, true)                          \
  X(bool, activeWhenIn, false)                       \
  X(bool, disactiveWhenOut, false)                   \
  X(bool, destroyWhenOut, false)                     \
  X(bool, ignoreTimeScale, true)                     \
  X(bool, triggerOutWhenInComplete, false)           \
  X(platform::Event<>, onInComplete, {})             \
  X(platform::Event<>, onOutComplete, {})            \
  X(bool, state, false)

class TweenParticleEmission final : public ValueTween<TweenParticleEmission, platform::Component, float> {
 public:
  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_PARTICLE_EMISSION_FIELDS)

 private:
  Remembered<platform::ParticleSystem> ps;

 private:
  RunningTween tween;
  float curValue = 0;

 public:
  using ValueTween::SetValue;
  using ValueTween::Switch;

  void Awake() override { ps.LookUpOnce(sceneObject()); }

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
