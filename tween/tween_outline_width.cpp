/*
 * Puts the tweened width on the outline effect and switches that effect on and off when the shared
 * steps of ValueTween ask for it.
 */
#include "tween/tween_outline_width.h"

#include "tween/value_tween_impl.h"

namespace clackworks {

template class ValueTween<TweenOutlineWidth, platform::Component, float>;

void TweenOutlineWidth::Write(float v) {
  if (auto* effect = outline.Find(sceneObject())) effect->SetOutlineWidth(v);
}

// Hides the base version without being virtual: SetState calls it through Self.
void TweenOutlineWidth::ActivateForTransition() {
  if (!enableWhenIn) return;
  if (auto* effect = outline.Find(sceneObject())) effect->SetEnabled(true);
}

void TweenOutlineWidth::SwitchOutlineOff() {
  if (!disableWhenOut) return;
  if (auto* effect = outline.Find(sceneObject())) effect->SetEnabled(false);
}

}  // namespace clackworks
