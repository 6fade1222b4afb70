/*
 * Breaks wire shapes into segments that all pass through Line, which applies the current matrix
 * and colour at once, so both must be set before a shape is drawn.
 */
#include "platform/core/debug_draw.h"

#include <cmath>

namespace platform {

void DebugDraw::Line(glm::vec3 from, glm::vec3 to) {
  lines_.push_back({glm::vec3(matrix_ * glm::vec4(from, 1)), glm::vec3(matrix_ * glm::vec4(to, 1)), color_});
}

void DebugDraw::WireCube(glm::vec3 center, glm::vec3 size) {
  const glm::vec3 h = size * 0.5f;
  // Bits 0, 1 and 2 choose the positive side in x, y and z: corner 5 is +x, -y, +z. Stepping only
  // from a clear bit to a set one draws each of the 12 edges once.
  auto corner = [&](int i) {
    return center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
  };
  // Corners that differ in exactly one axis bit share an edge.
  for (int i = 0; i < 8; ++i)
    for (int bit = 1; bit < 8; bit <<= 1)
      if (!(i & bit)) Line(corner(i), corner(i | bit));
}

void DebugDraw::WireSphere(glm::vec3 center, float radius) {
  constexpr float kTurn = 6.28318530718f;
  for (int axis = 0; axis < 3; ++axis) {
    auto point = [&](int k) {
      const float a = kTurn * static_cast<float>(k) / kSphereSegments;
      const float s = std::sin(a) * radius, c = std::cos(a) * radius;
      glm::vec3 p = axis == 0 ? glm::vec3(0, s, c) : axis == 1 ? glm::vec3(s, 0, c) : glm::vec3(s, c, 0);
      return center + p;
    };
    // The last segment ends at a full turn, which closes the circle.
    for (int k = 0; k < kSphereSegments; ++k) Line(point(k), point(k + 1));
  }
}

}  // namespace platform
