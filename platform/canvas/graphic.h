#pragma once
// Graphic: the base of everything a canvas draws (images, shape images, text labels). It has a
// colour and says whether it takes pointer events (`raycastTarget`). On a canvas, graphics draw
// in hierarchy order with later ones on top; the topmost raycast target under the pointer gets
// the UI events. A graphic that is not below a canvas is world-space (text labels in the scene);
// the renderer decides how to draw it.
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  bool raycastTarget = true;

  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 color) { color_ = color; }

  // The object's rectangle transform; nullptr for a world-space graphic on a plain transform.
  RectTransform* rectTransform() const;
  // The root canvas it draws on; nullptr when it is world-space.
  Canvas* canvas() const;
  // The colour's alpha times the alpha of every canvas group above it.
  float EffectiveAlpha() const;

 private:
  glm::vec4 color_{1.0f};
};

}  // namespace platform
