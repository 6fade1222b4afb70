#pragma once
// TweenMPB: tweens one named material property of the renderer on its scene object through the
// renderer's material property block, so the shared material stays untouched and overrides set
// by others stay in place. `valueType` Float sets the property to x; Color and Vector set it to
// (x, y, z, w) through the colour setter. The renderer is looked up once, at creation; without
// one only curValue is recorded.
#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "tween/remembered.h"
#include "tween/tween_describe.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

class TweenMPB final : public ValueTween<TweenMPB, Tweenable, glm::vec4> {
 public:
  enum class ValueType : std::int32_t { Float = 0, Color = 1, Vector = 2 };
  using ExternalTimeDelegate = std::function<float()>;

  ValueType valueType = ValueType::Float;
  std::string valueName;
  glm::vec4 valueIn{0, 0, 0, 0};
  glm::vec4 valueOut{0, 0, 0, 0};
  float timeIn = 0;
  float timeOut = 0;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  StartStateType startState = StartStateType::None;
  bool activeWhenIn = false;
  bool destroyWhenOut = false;
  bool disactiveWhenOut = false;
  bool ignoreTimeScale = true;
  bool triggerOutWhenInComplete = false;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;
  ExternalTimeDelegate externalTimeIn;
  ExternalTimeDelegate externalTimeOut;
  bool state = false;

 private:
  Remembered<platform::Renderer> renderer;
  platform::MaterialPropertyBlock mpb;
  glm::vec4 curValue{0};
  RunningTween tween;

 public:
  using ValueTween::TimeIn;
  using ValueTween::SetTimeIn;
  using ValueTween::TimeOut;
  using ValueTween::SetTimeOut;

  // Remembers the renderer and reads its current block.
  void Awake() override;

  template <class Visit>
  void VisitAuthoredFields(Visit&& visit) {
    visit("valueType", valueType);
    visit("valueName", valueName);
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
    visit("destroyWhenOut", destroyWhenOut);
    visit("disactiveWhenOut", disactiveWhenOut);
    visit("ignoreTimeScale", ignoreTimeScale);
    visit("triggerOutWhenInComplete", triggerOutWhenInComplete);
    visit("onInComplete", onInComplete);
    visit("onOutComplete", onOutComplete);
    visit("externalTimeIn", externalTimeIn);
    visit("externalTimeOut", externalTimeOut);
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

  void Write(glm::vec4 v);
};

void DescribeField(platform::Inspector& in, std::string_view name, TweenMPB::ValueType& v);

extern template class ValueTween<TweenMPB, Tweenable, glm::vec4>;

}  // namespace clackworks
