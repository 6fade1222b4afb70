/*
 * Measures how far a point lies from a shape's outline, using its offset from the centre;
 * oversized radii and ring widths are cut to half the shorter side.
 */
#include "platform/canvas/procedural_image.h"

#include <algorithm>

#include "platform/canvas/rect_transform.h"

namespace platform {

float ProceduralSignedDistance(ProceduralShape shape, glm::vec2 size, float radius, float thickness,
                               glm::vec2 fromCentre) {
  const glm::vec2 half = glm::max(size * 0.5f, glm::vec2(0));
  const float shortHalf = std::min(half.x, half.y);
  switch (shape) {
    case ProceduralShape::RoundedRectangle: {
      const float r = std::clamp(radius, 0.0f, shortHalf);
      // For size 100 x 60, radius 10 and point (50, 0), q is (10, -20), so the distance is 10 + 0
      // - 10 = 0, on the edge.
      const glm::vec2 q = glm::abs(fromCentre) - half + r;
      return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    }
    case ProceduralShape::Circle:
      return glm::length(fromCentre) - shortHalf;
    case ProceduralShape::Ring: {
      const float width = std::clamp(thickness, 0.0f, shortHalf);
      // With half side 50 and width 10 the middle is 45, so the ring runs from 40 to 50.
      const float middle = shortHalf - width * 0.5f;
      return std::abs(glm::length(fromCentre) - middle) - width * 0.5f;
    }
  }
  return 0;
}

float ProceduralImage::SignedDistance(glm::vec2 fromCentre) const {
  const RectTransform* rect = rectTransform();
  const glm::vec2 size = rect ? rect->Size() : glm::vec2(0);
  return ProceduralSignedDistance(shape, size, radius, thickness, fromCentre);
}

}  // namespace platform
