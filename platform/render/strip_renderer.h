#pragma once
// StripRenderer: what line and trail renderers share: a camera-facing strip through a list of
// world points whose width and colour run from the start of the strip (t = 0) to its end
// (t = 1). Width at t = widthMultiplier x lerp(startWidth, endWidth, t).
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/renderer.h"

namespace platform {

class StripRenderer : public Renderer {
 public:
  float widthMultiplier = 1;
  float startWidth = 1;
  float endWidth = 1;
  glm::vec4 startColor{1};
  glm::vec4 endColor{1};

  // t is clamped to [0, 1].
  float WidthAt(float t) const;
  glm::vec4 ColorAt(float t) const;

  // The strip's points in world space, in drawing order, written over `out` (whose storage a
  // caller that draws every frame keeps).
  virtual void WorldPointsInto(std::vector<glm::vec3>& out) const = 0;
  std::vector<glm::vec3> WorldPoints() const {
    std::vector<glm::vec3> out;
    WorldPointsInto(out);
    return out;
  }
  // The box around the points, grown by half the widest width.
  Bounds WorldBounds() const override;
};

}  // namespace platform
