#pragma once
// Bezier: points on Bézier curves. Quad(p0, p1, p2, t) is the quadratic curve
// (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2, per axis in single precision; t is not clamped, so
// values outside [0, 1] extrapolate along the parabola.
#include <glm/glm.hpp>

namespace clackworks {

struct Bezier {
  static glm::vec3 Quad(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
};

}  // namespace clackworks
