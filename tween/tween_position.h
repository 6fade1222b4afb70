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
#include "tween/remembered.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

class TweenPosition final : public ValueTween<TweenPosition, Tweenable, glm::vec3> {
 public:
  glm::vec3 valueIn{0, 0, 0};
  glm::vec3 valueOut{0, 0, 0};
  float timeIn = 0;
  float timeOut = 0;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  StartStateType startState = StartStateType::None;
  bool activeWhenIn = false;
  bool disactiveWhenOut = false;
  bool destroyWhenOut = false;
  bool x = true;
  bool y = true;
  bool z = true;
  bool local = true;
  bool relative = false;
  bool ignoreTimeScale = true;
  bool triggerOutWhenInComplete = false;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;
  bool state = false;

 private:
  glm::vec3 originValue{0};
  Remembered<platform::RectTransform> rectTransform;
  glm::vec3 curValue{0};
  RunningTween tween;

 public:
  using ValueTween::TimeIn;
  using ValueTween::SetTimeIn;
  using ValueTween::TimeOut;
  using ValueTween::SetTimeOut;

  // Captures the origin, then applies the start state.
  void Start() override;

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
    visit("z", z);
    visit("local", local);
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
