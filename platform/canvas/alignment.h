#pragma once
// Alignment: where content sits in a rectangle, for text labels and row layouts.
#include <cstdint>

#include <glm/glm.hpp>

namespace platform {

enum class Alignment : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The alignment as fractions of the rectangle: x 0 left .. 1 right, y 0 lower .. 1 upper.
inline glm::vec2 AlignmentFraction(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace platform
