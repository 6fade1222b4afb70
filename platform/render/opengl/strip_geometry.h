#pragma once
// Strip geometry: a camera-facing ribbon through world points (lines and trails), built as one
// quad per segment whose ends share the cross-section of their point, so neighbouring quads
// join into one continuous triangle strip. Width and colour come per point.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/opengl/quad_batch.h"

namespace platform::gl {

struct StripPoint {
  glm::vec3 position{0};
  float width = 1;
  glm::vec4 color{1};
  bool breakBefore = false;  // not joined to the point before it
};

// Appends the ribbon's quads (colours sRGB, straight alpha) to `out`.
void BuildStrip(const std::vector<StripPoint>& points, glm::vec3 cameraPosition, std::vector<Quad>& out);

// Parameters along a polyline by length: 0 at the first point, 1 at the last (by index when
// the line has no length); written over `out`, or returned.
void LengthFractions(const std::vector<glm::vec3>& points, std::vector<float>& out);
std::vector<float> LengthFractions(const std::vector<glm::vec3>& points);

}  // namespace platform::gl
