#pragma once
// The easing formulas, inline so that a caller's switch (Evaluate in easing.h) compiles down to
// the arithmetic of the one curve it picks. Each family is written once as its "in" curve; the
// out form mirrors it (1 - in(1 - t)) and so does the in-out form, except for Elastic and Back,
// whose in-out forms have a shape of their own. Every function takes t in (0, 1).
#include <cmath>
#include <numbers>

namespace platform::easing_curves {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kBack = 1.70158f;              // overshoot of InBack / OutBack
inline constexpr float kBackInOut = kBack * 1.525f;   // overshoot of InOutBack
inline constexpr float kElastic = 2.0f * kPi / 3.0f;  // period of InElastic / OutElastic
inline constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

inline float Power(float t, int n) {
  float r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}

inline float InSine(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
inline float InQuad(float t) { return t * t; }
inline float InCubic(float t) { return Power(t, 3); }
inline float InQuart(float t) { return Power(t, 4); }
inline float InQuint(float t) { return Power(t, 5); }
inline float InExpo(float t) { return std::pow(2.0f, 10.0f * t - 10.0f); }
inline float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
inline float InElastic(float t) {
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
}
inline float InBack(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }

inline float OutBounce(float t) {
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
inline float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

inline float InOutElastic(float t) {
  const float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -std::pow(2.0f, 20.0f * t - 10.0f) * s / 2.0f
                  : std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
}

inline float InOutBack(float t) {
  constexpr float c = kBackInOut;
  if (t < 0.5f) {
    const float u = 2.0f * t;
    return u * u * ((c + 1.0f) * u - c) / 2.0f;
  }
  const float u = 2.0f * t - 2.0f;
  return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
}

// The out and in-out forms of a family given by its in curve.
template <float (*In)(float)> float Out(float t) { return 1.0f - In(1.0f - t); }
template <float (*In)(float)> float InOut(float t) {
  return t < 0.5f ? In(2.0f * t) / 2.0f : 1.0f - In(2.0f - 2.0f * t) / 2.0f;
}

}  // namespace platform::easing_curves
