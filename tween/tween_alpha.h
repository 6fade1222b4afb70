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
#include "tween/remembered.h"
#include "tween/tweenable.h"
#include "tween/value_tween.h"

namespace clackworks {

class TweenAlpha final : public ValueTween<TweenAlpha, Tweenable, float> {
 public:
  float valueIn = 1;
  float valueOut = 0;
  float timeIn = 1;
  float timeOut = 1;
  platform::Ease easeIn = platform::Ease::OutCubic;
  platform::Ease easeOut = platform::Ease::OutCubic;
  float delayIn = 0;
  float delayOut = 0;
  bool multiplier = false;
  StartStateType startState = StartStateType::None;
  bool activeWhenIn = false;
  bool disactiveWhenOut = false;
  bool triggerOutWhenInComplete = false;
  bool destroyWhenOut = false;
  bool ignoreTimeScale = true;
  platform::Event<> onInComplete;
  platform::Event<> onOutComplete;

 private:
  Remembered<platform::CanvasGroup> canvasGroup;
  Remembered<platform::Image> image;
  Remembered<platform::SpriteRenderer> spriteRenderer;
  Remembered<platform::TextLabel> text;
  Remembered<platform::TextLabel> textMesh;

 public:
  bool state = false;

 private:
  RunningTween tween;
  float originValue = 0;
  float curValue = 0;

 public:
  using ValueTween::SetValue;
  using ValueTween::Switch;

  void Awake() override;  // originValue = the opacity of the first target present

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
    visit("multiplier", multiplier);
    visit("startState", startState);
    visit("activeWhenIn", activeWhenIn);
    visit("disactiveWhenOut", disactiveWhenOut);
    visit("triggerOutWhenInComplete", triggerOutWhenInComplete);
    visit("destroyWhenOut", destroyWhenOut);
    visit("ignoreTimeScale", ignoreTimeScale);
    visit("onInComplete", onInComplete);
    visit("onOutComplete", onOutComplete);
    visit("state", state);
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

  void Write(float v);
  // Calls `use` with the first target present (looked up until found); false without one.
  template <class Use>
  bool WithTarget(Use&& use);
};

extern template class ValueTween<TweenAlpha, Tweenable, float>;

}  // namespace clackworks
