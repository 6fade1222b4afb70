#pragma once
// Finger: a hand image on a screen overlay that follows the pointer (overlay coordinates are
// screen pixels) and squeezes while the primary button is held: scale 0.9 and a 10-degree turn
// about z, back to scale 1 and no turn in the frame of release.
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace clackworks {

class Finger : public platform::Component {
 public:
  glm::vec3 offset{0};  // authored; added to the pointer position

  static constexpr float kSqueezeScale = 0.9f;
  static constexpr float kSqueezeAngle = 10;  // degrees about z

  void Update() override;
};

}  // namespace clackworks
