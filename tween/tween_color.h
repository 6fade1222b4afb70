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
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/tween_describe.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_COLOR_FIELDS(X)                 \
  X(glm::vec4, valueIn, glm::vec4(1, 1, 1, 1))           \
  X(glm::vec4, valueOut, glm::vec4(0.5f, 0.5f, 0.5f, 1)) \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 1)                   \
  X(StartStateType, startState, StartStateType::None)    \
  X(bool, activeWhenIn, false)                           \
  X(bool, triggerOutWhenInComplete, false)               \
  X(bool, destroyWhenOut, false)                         \
  X(bool, disactiveWhenOut, false)                       \
  X(bool, ignoreTimeScale, true)                         \
  X(bool, ignoreAlpha, false)                            \
  X(platform::Event<>, onInComplete, {})                 \
  X(platform::Event<>, onOutComplete, {})                \
  X(bool, state, false)

class TweenColor final : public ValueTween<TweenColor, Tweenable, glm::vec4> {
 public:
  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_COLOR_FIELDS)

 private:
  Remembered<platform::TextLabel> textUI;
  Remembered<platform::TextLabel> text;
  Remembered<platform::Image> image;
  RunningTween tween;
  glm::vec4 curValue{0};

 public:
  using ValueTween::SetValue;
  using ValueTween::SetValueIn;
  using ValueTween::SetValueOut;
  using ValueTween::Switch;

  // Shown beside the fields: properties that are not fields of their own.
  template <class Visit> void VisitShownProperties(Visit&& visit) {
    visit("State", BoolProperty{[this] { return State(); }, [this](bool v) { SetState(v); }},
          Section::Runtime);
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
