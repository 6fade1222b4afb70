#pragma once
// TweenVolumeWeight: tweens the weight of the post-processing volume on its scene object:
// origin + v with `relative`, else origin x v with `multiplier`, else v (the origin is the
// volume's own weight, captured at the first apply that needs it). Without a volume only curValue
// is recorded. A State write before the first frame (by another component at its creation, say)
// keeps the start state from overriding it.
#include <glm/glm.hpp>

#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "platform/render/post_process_volume.h"
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_VOLUME_WEIGHT_FIELDS(X)      \
  X(float, valueIn, 1)                                \
  X(float, valueOut, 0)                               \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 1)                \
  X(StartStateType, startState, StartStateType::None) \
  X(bool, activeWhenIn, false)                        \
  X(bool, destroyWhenOut, false)                      \
  X(bool, disactiveWhenOut, false)                    \
  X(bool, relative, false)                            \
  X(bool, multiplier, false)                          \
  X(bool, ignoreTimeScale, true)                      \
  X(platform::Event<>, onInComplete, {})              \
  X(platform::Event<>, onOutComplete, {})             \
  X(bool, state, false)

class TweenVolumeWeight final : public ValueTween<TweenVolumeWeight, Tweenable, float> {
 public:
  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_VOLUME_WEIGHT_FIELDS)

 private:
  float originValue = 0;
  bool originValueSetted = false;
  Remembered<platform::PostProcessVolume> volume;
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
      .start = StartRule::EnumerationUnlessSet,
      .sameState = SameState::Ignored,
      .activeWhenIn = Activation::EveryTransitionFirst,
      .inactive = WhenInactive::TweenRuns,
      .inComplete = {Step::RecordState, Step::RaiseEvent},
      .outComplete = {Step::RecordState, Step::RaiseEvent, Step::Destroy, Step::Deactivate},
  };

  void Write(float v);
};

extern template class ValueTween<TweenVolumeWeight, Tweenable, float>;

}  // namespace clackworks
