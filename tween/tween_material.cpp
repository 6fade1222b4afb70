/*
 * Keeps the recorded state and the renderer's material in step, without a timer.
 */
#include "tween/tween_material.h"

#include "tween/tween_describe.h"

namespace clackworks {

void TweenMaterial::SetState(bool value) {
  // Reassigning the same state therefore does not pick up a changed valueIn or valueOut;
  // ForceSetState does.
  if (value == state) return;
  state = value;
  SetMaterial(value);
}

void TweenMaterial::ForceSetState(bool value) {
  state = value;
  SetMaterial(value);
}

void TweenMaterial::SetMaterial(bool in) {
  if (auto* target = renderer.Find(sceneObject())) target->material = in ? valueIn : valueOut;
}

void TweenMaterial::Describe(platform::Inspector& inspector) { DescribeTween(inspector, *this); }

}  // namespace clackworks
