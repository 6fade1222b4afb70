#pragma once
// Small rules that several apply steps share.
#include <glm/glm.hpp>

namespace clackworks {

// The float members with `relative` and `multiplier`: origin + v when relative, else origin x v
// when multiplier, else v.
inline float RelativeOrMultiplied(float origin, float v, bool relative, bool multiplier) {
  if (relative) return origin + v;
  if (multiplier) return origin * v;
  return v;
}

// An origin value captured at the first apply that needs it, and kept from then on.
template <class V, class Read> const V& CaptureOnce(V& origin, bool& captured, Read&& read) {
  if (!captured) {
    origin = read();
    captured = true;
  }
  return origin;
}

// Per-axis members: an axis whose flag is clear keeps its current coordinate; an enabled axis
// takes the value, plus the origin's coordinate when `relative`.
template <glm::length_t N>
glm::vec<N, float> DriveAxes(glm::vec<N, float> current, glm::vec<N, float> value, glm::vec<N, bool> drive,
                             bool relative, glm::vec<N, float> origin) {
  for (glm::length_t i = 0; i < N; ++i)
    if (drive[i]) current[i] = relative ? value[i] + origin[i] : value[i];
  return current;
}

}  // namespace clackworks
