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
#include "tween/remembered.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

class TweenRotation final : public ValueTween<TweenRotation, Tweenable, glm::vec3> {
 public:
  using ExternalTimeDelegate = std::function<float()>;

  glm::vec3 valueIn{0, 0, 0};
  glm::vec3 valueOut{0, 0, 0};
  float timeIn = 0;
  float timeOut = 0;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  bool startState = true;
  bool x = true;
  bool y = true;
  bool z = true;
  bool relative = false;
  bool ignoreTimeScale = true;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;
  ExternalTimeDelegate externalTimeIn;
  ExternalTimeDelegate externalTimeOut;
  bool state = false;

 private:
  glm::vec3 originRot{0};
  bool originRotSetted = false;
  Remembered<platform::Transform> trans;
  glm::vec3 curValue{0};
  RunningTween tween;

 public:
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
    visit("ignoreTimeScale", ignoreTimeScale);
    visit("onInComplete", onInComplete);
    visit("onOutComplete", onOutComplete);
    visit("externalTimeIn", externalTimeIn);
    visit("externalTimeOut", externalTimeOut);
    visit("state", state);
  }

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
