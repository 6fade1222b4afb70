#pragma once
// TweenPosition: tweens the position of its scene object: the anchored position (x and y) of a
// UI element, else the local position (`local`) or the world position. An axis whose flag is
// clear keeps its coordinate; with `relative` an enabled axis takes the value plus the origin,
// which is captured before the first frame (anchored position with z 0, or the local or world
// position as `local` says), before the start state is applied.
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
#define CLACKWORKS_TWEEN_POSITION_FIELDS(X)           \
  X(glm::vec3, valueIn, glm::vec3(0, 0, 0))           \
  X(glm::vec3, valueOut, glm::vec3(0, 0, 0))          \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 0)                \
  X(StartStateType, startState, StartStateType::None) \
  X(bool, activeWhenIn, false)                        \
  X(bool, disactiveWhenOut, false)                    \
  X(bool, destroyWhenOut, false)                      \
  X(bool, x, true)                                    \
  X(bool, y, true)                                    \
  X(bool, z, true)                                    \
  X(bool, local, true)                                \
  X(bool, relative, false)                            \
  X(bool, ignoreTimeScale, true)                      \
  X(bool, triggerOutWhenInComplete, false)            \
  X(platform::Event<>, onInComplete, {})              \
  X(platform::Event<>, onOutComplete, {})             \
  X(bool, state, false)

class TweenPosition final : public ValueTween<TweenPosition, Tweenable, glm::vec3> {
 public:
  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_POSITION_FIELDS)

 private:
  glm::vec3 originValue{0};
  Remembered<platform::RectTransform> rectTransform;
  glm::vec3 curValue{0};
  RunningTween tween;

 public:
  using ValueTween::SetTimeIn;
  using ValueTween::SetTimeOut;
  using ValueTween::TimeIn;
  using ValueTween::TimeOut;

  // Captures the origin, then applies the start state.
  void Start() override;

 private:
  friend ValueTween;
  static constexpr TransitionRules kRules{
      .start = StartRule::Enumeration,
      .sameState = SameState::Ignored,
      .activeWhenIn = Activation::EveryTransitionFirst,
      .inactive = WhenInactive::TweenRuns,
      .inComplete = {Step::RecordState, Step::RaiseEvent, Step::TriggerOut},
      .outComplete = {Step::RecordState, Step::RaiseEvent, Step::Destroy, Step::Deactivate},
  };

  void Write(glm::vec3 v);
  // The driven position as it stands: anchored (z 0), local or world.
  glm::vec3 Current();
};

extern template class ValueTween<TweenPosition, Tweenable, glm::vec3>;

}  // namespace clackworks
