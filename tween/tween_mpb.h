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
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/tween_describe.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_MPB_FIELDS(X)                \
  X(ValueType, valueType, ValueType::Float)           \
  X(std::string, valueName, {})                       \
  X(glm::vec4, valueIn, glm::vec4(0, 0, 0, 0))        \
  X(glm::vec4, valueOut, glm::vec4(0, 0, 0, 0))       \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 0)                \
  X(StartStateType, startState, StartStateType::None) \
  X(bool, activeWhenIn, false)                        \
  X(bool, destroyWhenOut, false)                      \
  X(bool, disactiveWhenOut, false)                    \
  X(bool, ignoreTimeScale, true)                      \
  X(bool, triggerOutWhenInComplete, false)            \
  CLACKWORKS_TWEEN_EXTERNAL_TIME_END_FIELDS(X)

class TweenMPB final : public ValueTween<TweenMPB, Tweenable, glm::vec4> {
 public:
  enum class ValueType : std::int32_t { Float = 0, Color = 1, Vector = 2 };
  using ExternalTimeDelegate = std::function<float()>;

  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_MPB_FIELDS)

 private:
  Remembered<platform::Renderer> renderer;
  platform::MaterialPropertyBlock mpb;
  glm::vec4 curValue{0};
  RunningTween tween;

 public:
  using ValueTween::SetTimeIn;
  using ValueTween::SetTimeOut;
  using ValueTween::TimeIn;
  using ValueTween::TimeOut;

  // Remembers the renderer and reads its current block.
  void Awake() override;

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
