#pragma once
// TweenSize: tweens the size delta of its UI element (its size when the anchors meet), per axis
// (`x`, `y`), with `relative` adding the element's own size, captured at the first apply that
// needs it. Without a rectangle transform only curValue is recorded. A notification's panel grows
// open and shrinks shut with it. A plain component, not a Tweenable.
#include <glm/glm.hpp>

#include "platform/canvas/rect_transform.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "tween/remembered.h"
#include "tween/value_tween.h"

namespace clackworks {

class TweenSize final : public ValueTween<TweenSize, platform::Component, glm::vec2> {
 public:
  glm::vec2 valueIn{100, 100};
  glm::vec2 valueOut{50, 50};
  float timeIn = 0;
  float timeOut = 0;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  bool startState = false;
  bool activeWhenIn = false;
  bool disactiveWhenOut = false;
  bool destroyWhenOut = false;
  bool x = true;
  bool y = true;
  bool relative = false;
  bool ignoreTimeScale = true;
  bool triggerOutWhenInComplete = false;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;
  bool state = false;

 private:
  glm::vec3 originValue{0};  // z always 0
  bool originValueSet = false;
  Remembered<platform::RectTransform> rectTransform;
  glm::vec2 curValue{0};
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
    visit("disactiveWhenOut", disactiveWhenOut);
    visit("destroyWhenOut", destroyWhenOut);
    visit("x", x);
    visit("y", y);
    visit("relative", relative);
    visit("ignoreTimeScale", ignoreTimeScale);
    visit("triggerOutWhenInComplete", triggerOutWhenInComplete);
    visit("onInComplete", onInComplete);
    visit("onOutComplete", onOutComplete);
    visit("state", state);
  }

 private:
  friend ValueTween;
  static constexpr TransitionRules kRules{
      .start = StartRule::AlwaysUnlessSet,
      .sameState = SameState::Ignored,
      .activeWhenIn = Activation::EveryTransitionFirst,
      .inactive = WhenInactive::TweenRuns,
      .inComplete = {Step::RecordState, Step::RaiseEvent, Step::TriggerOut},
      .outComplete = {Step::RecordState, Step::RaiseEvent, Step::Destroy, Step::Deactivate},
  };

  void Write(glm::vec2 v);
};

extern template class ValueTween<TweenSize, platform::Component, glm::vec2>;

}  // namespace clackworks
