#pragma once
// TweenScale: tweens the local scale of its scene object, per axis, with `relative` adding the
// origin scale (captured at the first apply that needs it). Inside a horizontal row layout the
// row is laid out again after every write, so the other elements move with this one. It
// activates only for in transitions, and its completions do not record the state.
#include <glm/glm.hpp>

#include "platform/canvas/rect_transform.h"
#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "tween/remembered.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

class TweenScale final : public ValueTween<TweenScale, Tweenable, glm::vec3> {
 public:
  glm::vec3 valueIn{1, 1, 0};  // z 0, not 1
  glm::vec3 valueOut{0, 0, 0};
  float timeIn = 0;
  float timeOut = 0;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  StartStateType startState = StartStateType::None;
  bool x = true;
  bool y = true;
  bool z = true;
  bool relative = false;
  bool activeWhenIn = false;
  bool disactiveWhenOut = false;
  bool destroyWhenOut = false;
  bool ignoreTimeScale = true;
  bool triggerOutWhenInComplete = false;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;
  bool state = false;

 private:
  glm::vec3 originScale{0};
  bool originScaleSetted = false;
  glm::vec3 curValue{0};
  RunningTween tween;
  Remembered<platform::RectTransform> rectTransform;
  Remembered<platform::RectTransform> layoutGroup;  // the parent row's rectangle, if any

 public:
  // Remembers its rectangle and, when the parent lays out a horizontal row, the parent's.
  void Awake() override;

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
    visit("x", x);
    visit("y", y);
    visit("z", z);
    visit("relative", relative);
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
      .start = StartRule::Enumeration,
      .sameState = SameState::Ignored,
      .activeWhenIn = Activation::InTransitions,
      .inactive = WhenInactive::TweenRuns,
      .inComplete = {Step::RaiseEvent, Step::TriggerOut},
      .outComplete = {Step::RaiseEvent, Step::Destroy, Step::Deactivate},
  };

  void Write(glm::vec3 v);
};

extern template class ValueTween<TweenScale, Tweenable, glm::vec3>;

}  // namespace clackworks
