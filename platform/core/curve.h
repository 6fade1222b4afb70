#pragma once
// Curve: a keyframed float curve evaluated at a time. Between two neighbouring keys the value
// follows a cubic Hermite segment shaped by the left key's out-tangent and the right key's
// in-tangent (slopes in value per unit of time); before the first key it holds the first
// value, after the last key the last value. No keys read 0. Keys are kept sorted by time.
#include <initializer_list>
#include <vector>

namespace platform {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key
};

class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1): both tangents are its slope.
  static Curve Linear(float t0, float v0, float t1, float v1);
  // The value v everywhere (keys at 0 and 1).
  static Curve Constant(float v);
  // From (t0, v0) to (t1, v1) starting and ending flat (zero tangents).
  static Curve EaseInOut(float t0, float v0, float t1, float v1);

  // Inserts a key in time order and returns its index. A key whose time is not finite or
  // already has a key is refused: -1, and the curve is unchanged.
  int AddKey(Keyframe key);
  int AddKey(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return keys_; }
  int KeyCount() const { return static_cast<int>(keys_.size()); }
  float FirstKeyTime() const;  // 0 with no keys
  float LastKeyTime() const;   // 0 with no keys
  float Length() const;        // last key time - first key time

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace platform
