/*
 * Evaluates a quadratic curve by weighting three points; t = 0.5 gives weights 0.25, 0.5 and 0.25.
 */
#include "util/bezier.h"

namespace clackworks {

glm::vec3 Bezier::Quad(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
  const float u = 1.0f - t;
  return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

}  // namespace clackworks
