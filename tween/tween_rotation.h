#pragma once
// TweenRotation: tweens the local rotation of its scene object as Euler angles in degrees
// (applied z, then x, then y; read back each in [0, 360)). A disabled axis keeps its current
// angle; with `relative` an enabled axis takes the value plus the origin angle, captured from the
// local rotation at the first apply that needs it. Its start state is always applied, and its
// completions only raise the events: the state was recorded when the transition started.
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/event.h"
#include "platform/core/transform.h"
#include "platform/packages/easing.h"
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_ROTATION_FIELDS(X)  \
  X(glm::vec3, valueIn, glm::vec3(0, 0, 0))  \
  X(glm::vec3, valueOut, glm::vec3(0, 0, 0)) \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 0)       \
  X(bool, startState, true)                  \
  X(bool, x, true)                           \
  X(bool, y, true)                           \
  X(bool, z, true)                           \
  X(bool, relative, false)                   \
  X(bool, ignoreTimeScale, true)             \
  CLACKWORKS_TWEEN_EXTERNAL_TIME_END_FIELDS(X)

class TweenRotation final : public ValueTween<TweenRotation, Tweenable, glm::vec3> {
 public:
  using ExternalTimeDelegate = std::function<float()>;

  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_ROTATION_FIELDS)

 private:
  glm::vec3 originRot{0};
  bool originRotSetted = false;
  Remembered<platform::Transform> trans;
  glm::vec3 curValue{0};
  RunningTween tween;

 private:
  friend ValueTween;
  static constexpr TransitionRules kRules{
      .start = StartRule::Always,
      .sameState = SameState::Ignored,
      .activeWhenIn = Activation::None,
      .inactive = WhenInactive::TweenRuns,
      .inComplete = {Step::RaiseEvent},
      .outComplete = {Step::RaiseEvent},
  };

  void Write(glm::vec3 v);
};

extern template class ValueTween<TweenRotation, Tweenable, glm::vec3>;

}  // namespace clackworks
