#pragma once
// Gradient: a colour that runs linearly from `start` (t = 0) to `end` (t = 1), used for colours
// along lines and trails and over a particle's lifetime.
#include <algorithm>

#include <glm/glm.hpp>

namespace platform {

struct Gradient {
  glm::vec4 start{1};
  glm::vec4 end{1};

  // t is clamped to [0, 1].
  glm::vec4 Evaluate(float t) const { return glm::mix(start, end, std::clamp(t, 0.0f, 1.0f)); }
};

}  // namespace platform
