#pragma once
// ProceduralImage: a graphic drawn as a shape from its rectangle and colour alone, with no
// sprite: a rounded rectangle, a circle (the largest that fits) or a ring. The shape is given as
// a signed distance, which the renderer turns into coverage with a soft edge.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/canvas/graphic.h"

namespace platform {

enum class ProceduralShape : std::uint8_t { RoundedRectangle, Circle, Ring };

class ProceduralImage : public Graphic {
 public:
  ProceduralShape shape = ProceduralShape::RoundedRectangle;
  float radius = 0;      // corner radius of the rounded rectangle; at most half the shorter side
  float thickness = 10;  // width of the ring, from its outer edge inward

  // Distance from a local point (relative to the rectangle's centre) to the shape's edge,
  // negative inside, for this image's rectangle.
  float SignedDistance(glm::vec2 fromCentre) const;
  bool Covers(glm::vec2 fromCentre) const { return SignedDistance(fromCentre) <= 0; }
};

// The same for any rectangle size.
float ProceduralSignedDistance(ProceduralShape shape, glm::vec2 size, float radius, float thickness,
                               glm::vec2 fromCentre);

}  // namespace platform
