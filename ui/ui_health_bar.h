#pragma once
// Health bars: a value from 0 to 1 on the slider of the bar's own scene object. Writing NaN
// changes nothing; writing any other Value:
//   1  the trailing slider (sliderWhite) takes the previous value and its opacity tween, if it
//      has one, restarts (ForceIn), so it fades as authored;
//   2  on a decrease the marker punches: its TweenScale, then TweenColor, then the trailing
//      opacity tween again, each ForceIn;
//   3  value = v clamped to 0..1; the main slider takes v (clamped by its own range).
// UIHealthBarHUD floats over a world object (with a UISceneAnchor): IsShowed fades its own
// opacity tween in or out and restarts the show timer; after showTime scaled seconds shown it
// hides itself. Destroy() hides it and hands it back to the pool 0.5 s later. A recycled bar
// keeps its value and width until they are written again.
#include "platform/canvas/image.h"
#include "platform/canvas/slider.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "tween/tween_alpha.h"
#include "tween/tween_color.h"
#include "tween/tween_scale.h"

namespace clackworks {

class UIHealthBar : public platform::Component {
 public:
  platform::Ref<platform::Image> marker;        // carries a TweenScale and a TweenColor
  platform::Ref<platform::Slider> sliderWhite;  // the trailing bar; may carry a TweenAlpha

 private:
  platform::Ref<platform::Slider> slider;  // found on first use, like the tweens below
  platform::Ref<TweenScale> marker_tweenScale;
  platform::Ref<TweenColor> marker_tweenColor;
  platform::Ref<TweenAlpha> sliderWhite_tweenAlpha;
  float value = 1;

 public:
  float Value() const { return value; }
  void SetValue(float v);
};

class UIHealthBarHUD : public UIHealthBar {
 public:
  float showTime = 2;  // seconds shown before it hides itself

 private:
  platform::Ref<TweenAlpha> tweenAlpha;  // the bar's own, found on first use
  float showTimer = 0;
  bool isShowed = false;
  float width = 300;

 public:
  bool IsShowed() const { return isShowed; }
  void SetIsShowed(bool v);
  float Width() const { return width; }
  // Sets the rectangle's size to (width, its current height).
  void SetWidth(float v);
  void Destroy();

  void Update() override;
};

}  // namespace clackworks
