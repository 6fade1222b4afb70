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
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/value_tween.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_SIZE_FIELDS(X)      \
  X(glm::vec2, valueIn, glm::vec2(100, 100)) \
  X(glm::vec2, valueOut, glm::vec2(50, 50))  \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 0)       \
  X(bool, startState, false)                 \
  X(bool, activeWhenIn, false)               \
  X(bool, disactiveWhenOut, false)           \
  X(bool, destroyWhenOut, false)             \
  X(bool, x, true)                           \
  X(bool, y, true)                           \
  X(bool, relative, false)                   \
  X(bool, ignoreTimeScale, true)             \
  X(bool, triggerOutWhenInComplete, false)   \
  X(platform::Event<>, onInComplete, {})     \
  X(platform::Event<>, onOutComplete, {})    \
  X(bool, state, false)

class TweenSize final : public ValueTween<TweenSize, platform::Component, glm::vec2> {
 public:
  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_SIZE_FIELDS)

 private:
  glm::vec3 originValue{0};  // z always 0
  bool originValueSet = false;
  Remembered<platform::RectTransform> rectTransform;
  glm::vec2 curValue{0};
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
      .activeWhenIn = Activation::EveryTransitionFirst,
      .inactive = WhenInactive::TweenRuns,
      .inComplete = {Step::RecordState, Step::RaiseEvent, Step::TriggerOut},
      .outComplete = {Step::RecordState, Step::RaiseEvent, Step::Destroy, Step::Deactivate},
  };

  void Write(glm::vec2 v);
};

extern template class ValueTween<TweenSize, platform::Component, glm::vec2>;

}  // namespace clackworks
