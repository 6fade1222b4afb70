#pragma once
// TweenOutlineWidth: tweens the width of the outline effect on its scene object, switching the
// effect on when a transition starts (`enableWhenIn`, in and out alike) and off when the out
// transition completes (`disableWhenOut`). It always runs in frame time. With
// `triggerOutWhenInComplete` the out transition starts before onInComplete is raised. Without an
// outline effect only curValue is recorded and the switches do nothing. A plain component, not a
// Tweenable.
#include <functional>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "platform/render/outline.h"
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/value_tween.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_OUTLINE_WIDTH_FIELDS(X) \
  X(float, valueIn, 1)                           \
  X(float, valueOut, 0)                          \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 0)           \
  X(bool, startState, false)                     \
  X(bool, enableWhenIn, true)                    \
  X(bool, disableWhenOut, true)                  \
  X(bool, disactiveWhenOut, false)               \
  X(bool, triggerOutWhenInComplete, false)       \
  CLACKWORKS_TWEEN_EXTERNAL_TIME_END_FIELDS(X)

class TweenOutlineWidth final : public ValueTween<TweenOutlineWidth, platform::Component, float> {
 public:
  using ExternalTimeDelegate = std::function<float()>;

  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_OUTLINE_WIDTH_FIELDS)

 private:
  Remembered<platform::Outline> outline;
  float curValue = 0;
  RunningTween tween;
  bool ignoreStartState = false;

 public:
  using ValueTween::SetTimeIn;
  using ValueTween::SetTimeOut;
  using ValueTween::TimeIn;
  using ValueTween::TimeOut;

 private:
  friend ValueTween;
  static constexpr TransitionRules kRules{
      .start = StartRule::AlwaysUnlessSet,
      .sameState = SameState::Ignored,
      .activeWhenIn = Activation::EveryTransitionFirst,  // through enableWhenIn, on the outline
      .inactive = WhenInactive::TweenRuns,
      .inComplete = {Step::RecordState, Step::TriggerOut, Step::RaiseEvent},
      .outComplete = {Step::RecordState, Step::RaiseEvent, Step::SwitchOutlineOff, Step::Deactivate},
  };

  void Write(float v);
  // In place of activating the object: switch the outline effect on if enableWhenIn.
  void ActivateForTransition();
  // The out completion's step: switch the outline effect off if disableWhenOut.
  void SwitchOutlineOff();
};

extern template class ValueTween<TweenOutlineWidth, platform::Component, float>;

}  // namespace clackworks
