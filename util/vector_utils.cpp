#include "util/vector_utils.h"

#include <climits>
#include <cmath>

#include "platform/core/facades.h"

namespace clackworks {
namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;

}  // namespace

float VectorUtils::GetRad(glm::vec2 v) { return std::atan2(v.y, v.x); }

float VectorUtils::GetDeg(glm::vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

void VectorUtils::ClampMag(glm::vec2& v, float mag) {
  const float length = glm::length(v);
  SetRadMag(v, GetRad(v), mag < length ? mag : length);
}

void VectorUtils::SetMag(glm::vec2& v, float mag) { SetRadMag(v, GetRad(v), mag); }

void VectorUtils::SetRad(glm::vec2& v, float rad) { SetRadMag(v, rad, glm::length(v)); }

void VectorUtils::SetDeg(glm::vec2& v, float deg) { SetRad(v, deg * kDegToRad); }

void VectorUtils::SetRadMag(glm::vec2& v, float rad, float mag) {
  v = glm::vec2(mag * std::cos(rad), mag * std::sin(rad));
}

float VectorUtils::Random(glm::vec2 v) { return platform::Random::Range(v.x, v.y); }

int VectorUtils::Random(glm::ivec2 v) {
  // The engine's draw over v.x .. v.y + 1, upper end excluded. At the top of the int range the
  // same span is drawn one lower and shifted back up, so nothing overflows.
  if (v.y < INT_MAX) return platform::Random::Range(v.x, v.y + 1);
  if (v.x > INT_MIN) return platform::Random::Range(v.x - 1, v.y) + 1;
  return static_cast<int>(platform::Random::Generator().NextUInt());  // every int
}

float VectorUtils::PercentOf(glm::vec2 v, float value) { return (value - v.x) / (v.y - v.x); }

float VectorUtils::PercentBy(glm::vec2 v, float percent) { return v.x + (v.y - v.x) * percent; }

}  // namespace clackworks
