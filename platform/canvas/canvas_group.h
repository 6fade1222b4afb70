#pragma once
// CanvasGroup: settings for a UI element and everything below it. Its alpha multiplies the
// opacity of every graphic in the subtree (groups nest by multiplying); `blocksRaycasts` false
// lets the pointer pass through the subtree; `interactable` is for widgets to read. A group with
// `ignoreParentGroups` stops the groups above it from applying. A disabled group applies nothing.
#include "platform/core/component.h"

namespace platform {

class CanvasGroup : public Component {
 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  float Alpha() const { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);

 private:
  float alpha_ = 1;
};

// The product of the alphas of the groups on the object and above it.
float GroupAlpha(const SceneObject& object);
// False when a group on the object or above it lets the pointer through.
bool GroupsBlockRaycasts(const SceneObject& object);
// False when a group on the object or above it is not interactable.
bool GroupsInteractable(const SceneObject& object);

}  // namespace platform
