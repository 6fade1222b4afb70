#pragma once
// Light: a directional light (shines along its transform's +z) or a point light (at its
// position, fading to nothing at `range`). The renderer lights the lit material with them.
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace platform {

enum class LightType { Directional, Point };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  glm::vec4 color{1};
  float intensity = 1;
  float range = 10;  // point lights only, world units
};

}  // namespace platform
