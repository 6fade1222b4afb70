/*
 * Drives the main slider, the trailing slider and the marker tweens from one written value, and
 * adds a timed show and hide for the floating bar. The components it needs are looked up on first
 * use and then cached.
 */
#include "ui/ui_health_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/rect_transform.h"
#include "platform/core/facades.h"
#include "platform/packages/pool_manager.h"
#include "ui/sibling.h"

namespace clackworks {

void UIHealthBar::SetValue(float v) {
  if (std::isnan(v)) return;  // no value at all: the bar keeps showing the last one
  const float previous = value;
  TweenAlpha* trailFade = nullptr;
  if (sliderWhite) {
    // The trail takes the old level before value is overwritten below: on a drop from 0.8 to 0.5
    // it stands at 0.8 while the main slider goes to 0.5.
    sliderWhite->SetValue(previous);
    if (!sliderWhite_tweenAlpha) sliderWhite_tweenAlpha = sliderWhite->GetComponent<TweenAlpha>();
    trailFade = sliderWhite_tweenAlpha.get();
  }
  if (trailFade) trailFade->ForceIn();
  // This compares v before clamping, so writing -0.2 to a bar already at 0 still counts as a
  // decrease.
  if (v < previous) {
    if (marker) {
      if (!marker_tweenScale) marker_tweenScale = marker->GetComponent<TweenScale>();
      if (!marker_tweenColor) marker_tweenColor = marker->GetComponent<TweenColor>();
    }
    if (marker_tweenScale) marker_tweenScale->ForceIn();
    if (marker_tweenColor) marker_tweenColor->ForceIn();
    if (trailFade) trailFade->ForceIn();
  }
  value = std::clamp(v, 0.0f, 1.0f);
  if (platform::Slider* main = FindSibling(slider, *this)) main->SetValue(v);
}

void UIHealthBarHUD::SetIsShowed(bool v) {
  // Showing a bar that is already shown restarts its full showTime, so repeated calls keep it up.
  showTimer = 0;
  isShowed = v;
  if (TweenAlpha* fade = FindSibling(tweenAlpha, *this)) fade->SetState(v);
}

void UIHealthBarHUD::SetWidth(float v) {
  width = v;
  if (platform::RectTransform* rect = platform::RectTransformOf(sceneObject()))
    rect->SetSize({v, rect->Size().y});
}

void UIHealthBarHUD::Destroy() {
  SetIsShowed(false);
  platform::PoolManager::Instance().Despawn(sceneObject(), 0.5f);
}

void UIHealthBarHUD::Update() {
  if (!isShowed) return;
  showTimer += platform::Time::DeltaTime();
  if (showTimer > showTime) {
    showTimer = 0;
    SetIsShowed(false);
  }
}

}  // namespace clackworks
