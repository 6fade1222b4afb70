// The easing formulas. Each family is written once as its "in" curve; the out form mirrors it
// (1 - in(1 - t)) and so does the in-out form, except for Elastic and Back, whose in-out forms
// have a shape of their own.
#include "platform/packages/easing.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;              // overshoot of InBack / OutBack
constexpr float kBackInOut = kBack * 1.525f;   // overshoot of InOutBack
constexpr float kElastic = 2.0f * kPi / 3.0f;  // period of InElastic / OutElastic
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

using Curve = float (*)(float);

float Power(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}

float InSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return Power(t, 3); }
float InQuart(float t) { return Power(t, 4); }
float InQuint(float t) { return Power(t, 5); }
float InExpo(float t) { return std::pow(2.0f, 10.0f * t - 10.0f); }
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float InElastic(float t) {
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
}
float InBack(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

float InOutElastic(float t) {
  const float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -std::pow(2.0f, 20.0f * t - 10.0f) * s / 2.0f
                  : std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
}

float InOutBack(float t) {
  constexpr float c = kBackInOut;
  if (t < 0.5f) {
    const float u = 2.0f * t;
    return u * u * ((c + 1.0f) * u - c) / 2.0f;
  }
  const float u = 2.0f * t - 2.0f;
  return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
}

// One family: its in curve, and its in-out curve where that is not the mirrored in curve.
struct Family {
  Curve in;
  Curve inOut = nullptr;
};

// In the order of the enumeration after Linear; each family has its in, out, in-out forms.
constexpr Family kFamilies[] = {
    {InSine},
    {InQuad},
    {InCubic},
    {InQuart},
    {InQuint},
    {InExpo},
    {InCirc},
    {InElastic, InOutElastic},
    {InBack, InOutBack},
    {InBounce},
};
static_assert(static_cast<int>(std::size(kFamilies)) * 3 + 1 == kEaseCount);

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  if (t >= 1.0f) return 1.0f;
  const int index = static_cast<int>(ease) - 1;
  if (index < 0 || index >= kEaseCount - 1) return t;  // Linear (or a value out of range)
  const Family& family = kFamilies[index / 3];
  switch (index % 3) {
    case 0:
      return family.in(t);
    case 1:
      return 1.0f - family.in(1.0f - t);
    default:
      if (family.inOut) return family.inOut(t);
      return t < 0.5f ? family.in(2.0f * t) / 2.0f : 1.0f - family.in(2.0f - 2.0f * t) / 2.0f;
  }
}

}  // namespace platform
