#include "platform/core/space.h"

#include <climits>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// A turn about a unit axis, built in double so that quarter and half turns come out clean.
glm::quat AxisTurn(double degrees, glm::vec3 unitAxis) {
  double half = degrees * kDegToRad * 0.5;
  auto s = static_cast<float>(std::sin(half));
  return glm::quat(static_cast<float>(std::cos(half)), unitAxis.x * s, unitAxis.y * s, unitAxis.z * s);
}

// An angle in degrees wrapped into [0, 360); values a hair below 360 read as 0, so that an
// angle of zero that picked up rounding noise does not come back as 359.99999.
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  if (wrapped >= 360.0 - 1e-4) wrapped = 0.0;
  return static_cast<float>(wrapped);
}

}  // namespace

glm::quat EulerToQuat(glm::vec3 degrees) {
  return AxisTurn(degrees.y, kUp) * AxisTurn(degrees.x, kRight) * AxisTurn(degrees.z, kForward);
}

glm::vec3 QuatToEuler(glm::quat rotation) {
  double w = rotation.w, x = rotation.x, y = rotation.y, z = rotation.z;
  double norm = std::sqrt(w * w + x * x + y * y + z * z);
  if (!(norm > 0.0)) return glm::vec3(0.0f);
  w /= norm, x /= norm, y /= norm, z /= norm;

  // Elements of M = Ry(b) * Rx(a) * Rz(c), row then column:
  //   m12 = -sin a, m02 = sin b cos a, m22 = cos b cos a, m10 = cos a sin c, m11 = cos a cos c.
  double m12 = 2.0 * (y * z - w * x);
  double m02 = 2.0 * (x * z + w * y);
  double m22 = 1.0 - 2.0 * (x * x + y * y);
  double m10 = 2.0 * (x * y + w * z);
  double m11 = 1.0 - 2.0 * (x * x + z * z);

  double cosA = std::hypot(m10, m11);
  double a = std::atan2(-m12, cosA);
  double b, c;
  // Below this cos a the float input cannot tell b from c apart; keep c = 0 and put the whole
  // turn about the vertical into b (m00 = cos(b -/+ c), m20 = -sin(b -/+ c) there).
  if (cosA < 5e-4) {
    double m00 = 1.0 - 2.0 * (y * y + z * z);
    double m20 = 2.0 * (x * z - w * y);
    b = std::atan2(-m20, m00);
    c = 0.0;
  } else {
    b = std::atan2(m02, m22);
    c = std::atan2(m10, m11);
  }
  return {WrapDegrees(a * kRadToDeg), WrapDegrees(b * kRadToDeg), WrapDegrees(c * kRadToDeg)};
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
  glm::vec3 unit = NormalizeOrZero(axis);
  if (unit == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return AxisTurn(degrees, unit);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  glm::vec3 f = NormalizeOrZero(forward);
  if (f == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  glm::vec3 right = glm::cross(up, f);
  float rightLength = glm::length(right);
  if (rightLength < 1e-6f) return FromToRotation(kForward, f);
  right /= rightLength;
  glm::vec3 trueUp = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
  glm::vec3 f = NormalizeOrZero(from);
  glm::vec3 t = NormalizeOrZero(to);
  if (f == glm::vec3(0.0f) || t == glm::vec3(0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  float d = glm::dot(f, t);
  if (d >= 1.0f - 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  if (d <= -1.0f + 1e-6f) {
    // Half turn about the part of +y perpendicular to `from` (or of +x when `from` is vertical).
    glm::vec3 axis = kUp - f * glm::dot(f, kUp);
    if (glm::length(axis) < 1e-3f) axis = kRight - f * glm::dot(f, kRight);
    axis = glm::normalize(axis);
    return glm::quat(0.0f, axis.x, axis.y, axis.z);
  }
  glm::vec3 c = glm::cross(f, t);
  return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

glm::vec3 RotateVector(glm::quat rotation, glm::vec3 v) { return rotation * v; }

glm::mat4 TRS(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  glm::mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position, 1.0f);
  return m;
}

glm::vec2 NormalizeOrZero(glm::vec2 v) {
  float length = glm::length(v);
  return length > kNormalizeEpsilon ? v / length : glm::vec2(0.0f);
}

glm::vec3 NormalizeOrZero(glm::vec3 v) {
  float length = glm::length(v);
  return length > kNormalizeEpsilon ? v / length : glm::vec3(0.0f);
}

float Angle(glm::vec3 a, glm::vec3 b) {
  if (glm::length(a) <= kNormalizeEpsilon || glm::length(b) <= kNormalizeEpsilon) return 0.0f;
  // atan2 of sine and cosine parts stays accurate for small and near-straight angles.
  return static_cast<float>(std::atan2(static_cast<double>(glm::length(glm::cross(a, b))), glm::dot(a, b)) *
                            kRadToDeg);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
  glm::vec3 delta = target - current;
  float distance = glm::length(delta);
  if (distance <= maxDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
  float delta = target - current;
  if (std::abs(delta) <= maxDelta) return target;
  return current + std::copysign(maxDelta, delta);
}

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  float r = t - std::floor(t / length) * length;
  if (r < 0.0f || r >= length) return 0.0f;  // rounding at the seam
  return r;
}

float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

float RoundToEven(float v) {
  if (!std::isfinite(v)) return v;
  float below = std::floor(v);
  float fraction = v - below;  // exact for floats
  float r;
  if (fraction < 0.5f) {
    r = below;
  } else if (fraction > 0.5f) {
    r = below + 1.0f;
  } else {
    r = std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
  }
  return r == 0.0f ? std::copysign(0.0f, v) : r;
}

int RoundToEvenInt(float v) {
  if (std::isnan(v)) return 0;
  float r = RoundToEven(v);
  if (r >= 2147483648.0f) return INT_MAX;
  if (r < -2147483648.0f) return INT_MIN;
  return static_cast<int>(r);
}

const std::vector<glm::vec2>& UnitCirclePoints(int count) {
  thread_local int keptCount = -1;
  thread_local std::vector<glm::vec2> points;
  if (count != keptCount) {
    points.clear();
    float angle = 0;
    for (int i = 0; i < count; ++i) {
      points.push_back({std::cos(angle), std::sin(angle)});
      angle += 2.0f * std::numbers::pi_v<float> / static_cast<float>(count);
    }
    keptCount = count;
  }
  return points;
}

}  // namespace platform
