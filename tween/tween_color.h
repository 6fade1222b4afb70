#pragma once
// TweenColor: tweens the colour of its scene object's first target present: a UI text label, a
// world-space text label, a UI image. The colours carry alpha and may be high-dynamic-range. With
// `ignoreAlpha` the target keeps its own alpha and only red, green and blue follow the tween.
// Without a target only curValue is recorded. On an object inactive in the hierarchy a State
// write shows the end value at once and nothing completes.
#include <glm/glm.hpp>

#include "platform/canvas/image.h"
#include "platform/canvas/text_label.h"
#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "tween/remembered.h"
#include "tween/tween_describe.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

class TweenColor final : public ValueTween<TweenColor, Tweenable, glm::vec4> {
 public:
  glm::vec4 valueIn{1, 1, 1, 1};
  glm::vec4 valueOut{0.5f, 0.5f, 0.5f, 1};
  float timeIn = 1;
  float timeOut = 1;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  StartStateType startState = StartStateType::None;
  bool activeWhenIn = false;
  bool triggerOutWhenInComplete = false;
  bool destroyWhenOut = false;
  bool disactiveWhenOut = false;
  bool ignoreTimeScale = true;
  bool ignoreAlpha = false;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;

 private:
  Remembered<platform::TextLabel> textUI;
  Remembered<platform::TextLabel> text;
  Remembered<platform::Image> image;

 public:
  bool state = false;

 private:
  RunningTween tween;
  glm::vec4 curValue{0};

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
    visit("startState", startState);
    visit("activeWhenIn", activeWhenIn);
    visit("triggerOutWhenInComplete", triggerOutWhenInComplete);
    visit("destroyWhenOut", destroyWhenOut);
    visit("disactiveWhenOut", disactiveWhenOut);
    visit("ignoreTimeScale", ignoreTimeScale);
    visit("ignoreAlpha", ignoreAlpha);
    visit("onInComplete", onInComplete);
    visit("onOutComplete", onOutComplete);
    visit("state", state);
    visit("State", BoolProperty{[this] { return State(); }, [this](bool v) { SetState(v); }}, Section::Runtime);
  }

 private:
  friend ValueTween;
  static constexpr TransitionRules kRules{
      .start = StartRule::Enumeration,
      .sameState = SameState::Restarts,
      .activeWhenIn = Activation::InTransitions,
      .inactive = WhenInactive::ValueJumps,
      .inComplete = {Step::RecordState, Step::RaiseEvent, Step::TriggerOut},
      .outComplete = {Step::RecordState, Step::Destroy, Step::Deactivate, Step::RaiseEvent},
  };

  void Write(glm::vec4 v);
};

extern template class ValueTween<TweenColor, Tweenable, glm::vec4>;

}  // namespace clackworks
