#pragma once
// Rect: an axis-aligned rectangle given by its lower-left corner and its size, as the canvas
// uses it for UI rectangles in local, canvas and screen units.
#include <glm/glm.hpp>

namespace platform {

struct Rect {
  glm::vec2 position{0};  // the corner with the smallest x and y
  glm::vec2 size{0};

  static Rect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min, max - min}; }

  glm::vec2 Min() const { return position; }
  glm::vec2 Max() const { return position + size; }
  glm::vec2 Center() const { return position + size * 0.5f; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  // Edges count as inside.
  bool Contains(glm::vec2 point) const {
    const glm::vec2 max = Max();
    return point.x >= position.x && point.y >= position.y && point.x <= max.x && point.y <= max.y;
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
