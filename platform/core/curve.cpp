/*
 * Stores keys sorted by time and evaluates the curve between them with cubic Hermite segments.
 * AddKey keeps the times finite and strictly increasing, which the binary searches and the
 * division in Segment rely on. Outside the keys the curve holds its first or last value.
 */
#include "platform/core/curve.h"

#include <algorithm>
#include <cmath>

namespace platform {

Curve::Curve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& key : keys) AddKey(key);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  // With equal times the slope is 0 and AddKey refuses the second key as a duplicate, leaving a
  // constant v0.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return Curve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

Curve Curve::Constant(float v) { return Curve{{0.0f, v}, {1.0f, v}}; }

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve{{t0, v0}, {t1, v1}}; }

int Curve::AddKey(Keyframe key) {
  if (!std::isfinite(key.time)) return -1;
  const std::span<const Keyframe> keys = Keys();
  const auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys.end() && at->time == key.time) return -1;
  const auto index = at - keys.begin();
  if (count_ < kShortKeys) {
    // Copies from the last key down, so no key is overwritten before it has moved.
    std::copy_backward(shortKeys_.begin() + index, shortKeys_.begin() + count_,
                       shortKeys_.begin() + count_ + 1);
    shortKeys_[static_cast<std::size_t>(index)] = key;
  } else {
    // The first key beyond kShortKeys brings the short keys along, so longKeys_ then holds the
    // full list.
    if (longKeys_.empty()) longKeys_.assign(shortKeys_.begin(), shortKeys_.end());
    longKeys_.insert(longKeys_.begin() + index, key);
  }
  ++count_;
  return static_cast<int>(index);
}

int Curve::AddKey(float time, float value, float inTangent, float outTangent) {
  return AddKey(Keyframe{time, value, inTangent, outTangent});
}

float Curve::Evaluate(float time) const {
  const std::span<const Keyframe> keys = Keys();
  if (keys.empty()) return 0.0f;
  if (!(time > keys.front().time)) return keys.front().value;  // NaN reads the first key too
  if (time >= keys.back().time) return keys.back().value;

  // The first key after `time`; it has a left neighbour because time > the first key's time.
  auto right =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  // At a key's exact time that key is the left one, so s is 0 and its own value comes back.
  return Segment(*(right - 1), *right, time);
}

// Tangents are slopes per unit of time, hence the factor dt. Keys (0, 0) and (2, 4) with tangents
// 2, read at time 1, give s = 0.5 and 0 + 0.5 + 2 - 0.5 = 2.
float Curve::Segment(const Keyframe& k0, const Keyframe& k1, float time) {
  float m0 = k0.outTangent;
  float m1 = k1.inTangent;
  if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;  // an infinite tangent is a step

  float dt = k1.time - k0.time;
  float s = (time - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

// The reader keeps a pointer, so the curve must outlive it; the copies taken of exactly two keys
// don't follow later changes to the curve.
Curve::Reader::Reader(const Curve& curve) : curve_(&curve), twoKeys_(curve.KeyCount() == 2) {
  if (twoKeys_) {
    first_ = curve.Keys()[0];
    second_ = curve.Keys()[1];
  }
}

float Curve::FirstKeyTime() const { return count_ == 0 ? 0.0f : Keys().front().time; }

float Curve::LastKeyTime() const { return count_ == 0 ? 0.0f : Keys().back().time; }

float Curve::Length() const { return LastKeyTime() - FirstKeyTime(); }

}  // namespace platform
