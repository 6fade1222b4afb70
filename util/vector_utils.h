#pragma once
// VectorUtils: angles and lengths of 2D vectors, and 2D vectors used as ranges (x the minimum,
// y the maximum). All in single precision; the functions that take v by reference change it.
//   VectorUtils::SetDeg(v, 90)            turns v to point along +y, keeping its length
//   VectorUtils::Random(glm::ivec2{1, 3}) 1, 2 or 3
//   VectorUtils::PercentOf({10, 20}, 15)  0.5
#include <glm/glm.hpp>

namespace clackworks {

struct VectorUtils {
  static float GetRad(glm::vec2 v);  // atan2(y, x)
  static float GetDeg(glm::vec2 v);  // atan2(y, x) * 57.29578

  // Keeps the direction and makes the length the smaller of `mag` and the current length
  // (a negative `mag` reverses the direction).
  static void ClampMag(glm::vec2& v, float mag);
  // Keeps the direction (a zero vector counts as pointing along +x) and sets the length.
  static void SetMag(glm::vec2& v, float mag);
  // Keeps the length and sets the direction.
  static void SetRad(glm::vec2& v, float rad);
  static void SetDeg(glm::vec2& v, float deg);
  static void SetRadMag(glm::vec2& v, float rad, float mag);

  // A random float in [v.x, v.y], both ends included (the engine's random generator).
  static float Random(glm::vec2 v);
  // A random integer in [v.x, v.y], both ends included.
  static int Random(glm::ivec2 v);
  // Where `value` lies from v.x (0) to v.y (1); equal ends divide by zero.
  static float PercentOf(glm::vec2 v, float value);
  // The value at `percent` of the way from v.x to v.y (not clamped).
  static float PercentBy(glm::vec2 v, float percent);
};

}  // namespace clackworks
