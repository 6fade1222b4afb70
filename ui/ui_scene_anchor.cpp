/*
 * Projects the target's world position onto the canvas and moves the element there, looking up its
 * RectTransform on first use.
 */
#include "ui/ui_scene_anchor.h"

#include "ui/world_to_canvas.h"

namespace clackworks {

void UISceneAnchor::Follow() {
  if (!target) return;
  uiPos = WorldToCanvas(target->Position() + sceneOffset, sceneObject()) + uiOffset;
  if (!rectTransform) rectTransform = platform::RectTransformOf(sceneObject());
  if (rectTransform) rectTransform->SetAnchoredPosition(uiPos);
}

}  // namespace clackworks
