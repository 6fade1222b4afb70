#pragma once
// TweenScale: tweens the local scale of its scene object, per axis, with `relative` adding the
// origin scale (captured at the first apply that needs it). Inside a horizontal row layout the
// row is laid out again after every write, so the other elements move with this one. It
// activates only for in transitions, and its completions do not record the state.
#include <glm/glm.hpp>

#include "platform/canvas/rect_transform.h"
#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_SCALE_FIELDS(X)                     \
  X(glm::vec3, valueIn, glm::vec3(1, 1, 0)) /* z 0, not 1 */ \
  X(glm::vec3, valueOut, glm::vec3(0, 0, 0))                 \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 0)                       \
  X(StartStateType, startState, StartStateType::None)        \
  X(bool, x, true)                                           \
  X(bool, y, true)                                           \
  X(bool, z, true)                                           \
  X(bool, relative, false)                                   \
  X(bool, activeWhenIn, false)                               \
  X(bool, disactiveWhenOut, false)                           \
  X(bool, destroyWhenOut, false)                             \
  X(bool, ignoreTimeScale, true)                             \
  X(bool, triggerOutWhenInComplete, false)                   \
  X(platform::Event<>, onInComplete, {})                     \
  X(platform::Event<>, onOutComplete, {})                    \
  X(bool, state, false)

class TweenScale final : public ValueTween<TweenScale, Tweenable, glm::vec3> {
 public:
  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_SCALE_FIELDS)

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
