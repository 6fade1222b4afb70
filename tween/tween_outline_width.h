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
#include "tween/remembered.h"
#include "tween/value_tween.h"

namespace clackworks {

class TweenOutlineWidth final : public ValueTween<TweenOutlineWidth, platform::Component, float> {
 public:
  using ExternalTimeDelegate = std::function<float()>;

  float valueIn = 1;
  float valueOut = 0;
  float timeIn = 0;
  float timeOut = 0;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  bool startState = false;
  bool enableWhenIn = true;
  bool disableWhenOut = true;
  bool disactiveWhenOut = false;
  bool triggerOutWhenInComplete = false;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;
  ExternalTimeDelegate externalTimeIn;
  ExternalTimeDelegate externalTimeOut;
  bool state = false;

 private:
  Remembered<platform::Outline> outline;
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
    visit("enableWhenIn", enableWhenIn);
    visit("disableWhenOut", disableWhenOut);
    visit("disactiveWhenOut", disactiveWhenOut);
    visit("triggerOutWhenInComplete", triggerOutWhenInComplete);
    visit("onInComplete", onInComplete);
    visit("onOutComplete", onOutComplete);
    visit("externalTimeIn", externalTimeIn);
    visit("externalTimeOut", externalTimeOut);
    visit("state", state);
  }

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
