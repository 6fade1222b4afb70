#pragma once
// Outline: draws a coloured outline of `OutlineWidth()` pixels around the renderers of its
// object while the component is enabled. A width at or below zero draws nothing.
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace platform {

class Outline : public Component {
 public:
  float OutlineWidth() const { return outlineWidth_; }
  // Negative widths are stored as 0.
  void SetOutlineWidth(float width) { outlineWidth_ = width > 0 ? width : 0; }
  glm::vec4 OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(glm::vec4 color) { outlineColor_ = color; }

 private:
  float outlineWidth_ = 2;
  glm::vec4 outlineColor_{1};
};

}  // namespace platform
