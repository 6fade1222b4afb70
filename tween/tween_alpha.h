#pragma once
// TweenAlpha: tweens the opacity of its scene object. The target is the first of these present:
// a canvas group (its group alpha), a UI image, a sprite renderer, a UI text label, a world-space
// text label (the alpha of their colour; red, green and blue stay). Without a target only
// curValue is recorded. With `multiplier` the opacity written is the value times the target's
// opacity at creation. On an object inactive in the hierarchy a State write shows the end value
// at once and nothing completes.
#include <glm/glm.hpp>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text_label.h"
#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "platform/render/sprite_renderer.h"
#include "tween/authored_fields.h"
#include "tween/remembered.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

// The authored fields, in the order the inspector shows them (see tween/authored_fields.h).
#define CLACKWORKS_TWEEN_ALPHA_FIELDS(X)              \
  X(float, valueIn, 1)                                \
  X(float, valueOut, 0)                               \
  CLACKWORKS_TWEEN_TIMING_FIELDS(X, 1)                \
  X(bool, multiplier, false)                          \
  X(StartStateType, startState, StartStateType::None) \
  X(bool, activeWhenIn, false)                        \
  X(bool, disactiveWhenOut, false)                    \
  X(bool, triggerOutWhenInComplete, false)            \
  X(bool, destroyWhenOut, false)                      \
  X(bool, ignoreTimeScale, true)                      \
  X(platform::Event<>, onInComplete, {})              \
  X(platform::Event<>, onOutComplete, {})             \
  X(bool, state, false)

class TweenAlpha final : public ValueTween<TweenAlpha, Tweenable, float> {
  // What each step of a running tween reads and writes on a canvas group (a HUD item's opacity)
  // comes first, right after the component's own fields, in one cache line.
  Remembered<platform::CanvasGroup> canvasGroup;
  float originValue = 0;
  float curValue = 0;
  RunningTween tween;
  Remembered<platform::Image> image;
  Remembered<platform::SpriteRenderer> spriteRenderer;
  Remembered<platform::TextLabel> text;
  Remembered<platform::TextLabel> textMesh;

 public:
  CLACKWORKS_AUTHORED_FIELDS(CLACKWORKS_TWEEN_ALPHA_FIELDS)

  using ValueTween::SetValue;
  using ValueTween::Switch;

  void Awake() override;  // originValue = the opacity of the first target present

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

  void Write(float v);
  // Calls `use` with the first target present (looked up until found); false without one.
  template <class Use> bool WithTarget(Use&& use);
};

extern template class ValueTween<TweenAlpha, Tweenable, float>;

}  // namespace clackworks
