#pragma once
// UISceneAnchor: keeps a UI element over a world point. After each frame's updates, while the
// target exists, its anchored position becomes the canvas point of (target position +
// sceneOffset), plus uiOffset. Once the target is missing or destroyed the element stays where
// it was last placed.
#include <glm/glm.hpp>

#include "platform/canvas/rect_transform.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class UISceneAnchor : public platform::Component {
 public:
  platform::Ref<platform::Transform> target;  // the world object to follow
  glm::vec3 sceneOffset{0, 0, 0};             // world units, added before mapping
  glm::vec2 uiOffset{0, 0};                   // canvas units, added after mapping

 private:
  glm::vec2 uiPos{0};
  platform::Ref<platform::RectTransform> rectTransform;

 public:
  // Places the element now (also done after every frame's updates).
  void Follow();

  void LateUpdate() override { Follow(); }
};

}  // namespace clackworks
