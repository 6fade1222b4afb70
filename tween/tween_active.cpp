/*
 * Switches a scene object on or off after a delay. SetState tweens curValue toward 1 or 0 purely
 * as a timer, and the tween's completion changes the object and fires the matching event.
 */
#include "tween/tween_active.h"

#include "tween/transition.h"
#include "tween/tween_describe.h"

namespace clackworks {

void TweenActive::SetState(bool value) {
  if (value == state) return;
  state = value;
  // Stops a pending opposite switch from completing later.
  KillTransition(*this, tween);
  Transition<float> timer;
  timer.end = value ? 1.0f : 0.0f;
  timer.duration = value ? timeIn : timeOut;
  timer.unscaled = ignoreTimeScale;
  PlayTransition(
      *this, tween, timer, [this] { return curValue; }, [this](float v) { curValue = v; },
      [this, value] { value ? OnInComplete() : OnOutComplete(); });
}

void TweenActive::ForceSetState(bool value) {
  sceneObject().SetActive(value);
  state = value;
}

void TweenActive::OnInComplete() {
  state = true;
  onInComplete.Invoke();
  // A listener may have destroyed this component during the event.
  if (IsAlive()) sceneObject().SetActive(true);
}

void TweenActive::OnOutComplete() {
  state = false;
  sceneObject().SetActive(false);
  onOutComplete.Invoke();
}

void TweenActive::Describe(platform::Inspector& inspector) { DescribeTween(inspector, *this); }

}  // namespace clackworks
