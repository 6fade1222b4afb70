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
#include "tween/remembered.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

class TweenVolumeWeight final : public ValueTween<TweenVolumeWeight, Tweenable, float> {
 public:
  float valueIn = 1;
  float valueOut = 0;
  float timeIn = 1;
  float timeOut = 1;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  StartStateType startState = StartStateType::None;
  bool activeWhenIn = false;
  bool destroyWhenOut = false;
  bool disactiveWhenOut = false;
  bool relative = false;
  bool multiplier = false;
  bool ignoreTimeScale = true;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;
  bool state = false;

 private:
  float originValue = 0;
  bool originValueSetted = false;
  Remembered<platform::PostProcessVolume> volume;
  float curValue = 0;
  RunningTween tween;
  bool ignoreStartState = false;

 public:
  using ValueTween::TimeIn;
  using ValueTween::SetTimeIn;
  using ValueTween::TimeOut;
  using ValueTween::SetTimeOut;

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
    visit("destroyWhenOut", destroyWhenOut);
    visit("disactiveWhenOut", disactiveWhenOut);
    visit("relative", relative);
    visit("multiplier", multiplier);
    visit("ignoreTimeScale", ignoreTimeScale);
    visit("onInComplete", onInComplete);
    visit("onOutComplete", onOutComplete);
    visit("state", state);
  }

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
