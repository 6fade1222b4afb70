#pragma once
// TweenIntensity: tweens the intensity of the light on its scene object: v, or v times the
// light's own intensity (captured at the first apply that needs it) with `multiplier`. Without a
// light only curValue is recorded. Its start state is always applied. A plain component, not a
// Tweenable.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "platform/render/light.h"
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/value_tween.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_INTENSITY_FIELDS(X) \
  X(float, valueIn, 1)                       \
  X(float, valueOut, 0)                      \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 1)       \
  X(bool, multiplier, false)                 \
  X(bool, startState, true)                  \
  X(bool, activeWhenIn, false)               \
  X(bool, destroyWhenOut, false)             \
  X(bool, disactiveWhenOut, false)           \
  X(bool, ignoreTimeScale, true)             \
  X(bool, triggerOutWhenInComplete, false)   \
  X(platform::Event<>, onInComplete, {})     \
  X(platform::Event<>, onOutComplete, {})    \
  X(bool, state, false)

class TweenIntensity final : public ValueTween<TweenIntensity, platform::Component, float> {
 public:
  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_INTENSITY_FIELDS)

 private:
  Remembered<platform::Light> light;
  float originValue = 0;
  bool originValueSetted = false;

 private:
  RunningTween tween;
  float curValue = 0;

 public:
  using ValueTween::SetValue;
  using ValueTween::SetValueIn;
  using ValueTween::SetValueOut;
  using ValueTween::Switch;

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
