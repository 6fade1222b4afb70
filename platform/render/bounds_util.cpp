/*
 * Boxes a set of points with a running min and max, and moves a box by boxing its eight
 * transformed corners.
 */
#include "platform/render/bounds_util.h"

#include <array>

namespace platform {

Bounds BoundsOfPoints(std::span<const glm::vec3> points) {
  if (points.empty()) return {};
  glm::vec3 lo = points.front(), hi = points.front();
  for (glm::vec3 p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Bounds::FromMinMax(lo, hi);
}

Bounds Transformed(const Bounds& b, const glm::mat4& m) {
  const glm::vec3 lo = b.Min(), hi = b.Max();
  std::array<glm::vec3, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The bits of i pick the high side of x, y and z: i = 5 gives (hi.x, lo.y, hi.z).
    const glm::vec3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    corners[i] = glm::vec3(m * glm::vec4(corner, 1));
  }
  return BoundsOfPoints(corners);
}

}  // namespace platform
