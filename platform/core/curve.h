#pragma once
// Curve: a keyframed float curve evaluated at a time. Between two neighbouring keys the value
// follows a cubic Hermite segment shaped by the left key's out-tangent and the right key's
// in-tangent (slopes in value per unit of time); before the first key it holds the first
// value, after the last key the last value. No keys read 0. Keys are kept sorted by time.
//
// A curve of up to three keys keeps them inside itself: most curves are that short, and many
// are read every frame from components spread over the heap (each toy's string length, each
// effect's particle size), so their keys arrive with the component instead of one read later.
#include <array>
#include <initializer_list>
#include <span>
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

  // Evaluate for many times in a row (every particle of a system, say): the same values, with
  // the keys of a two-key curve (most curves) looked at once instead of at every read.
  class Reader {
   public:
    explicit Reader(const Curve& curve);
    float operator()(float time) const {
      if (!twoKeys_) return curve_->Evaluate(time);
      if (!(time > first_.time)) return first_.value;  // NaN reads the first key too
      if (time >= second_.time) return second_.value;
      return Segment(first_, second_, time);
    }

   private:
    const Curve* curve_;
    bool twoKeys_;
    Keyframe first_, second_;
  };

  std::span<const Keyframe> Keys() const {
    return longKeys_.empty() ? std::span<const Keyframe>(shortKeys_.data(), static_cast<std::size_t>(count_))
                             : longKeys_;
  }
  int KeyCount() const { return count_; }
  float FirstKeyTime() const;  // 0 with no keys
  float LastKeyTime() const;   // 0 with no keys
  float Length() const;        // last key time - first key time

 private:
  static constexpr int kShortKeys = 3;

  // The value at `time` strictly between the neighbouring keys k0 and k1.
  static float Segment(const Keyframe& k0, const Keyframe& k1, float time);

  std::array<Keyframe, kShortKeys> shortKeys_{};  // the keys while there are no more than three
  std::vector<Keyframe> longKeys_;                // all the keys once there are more
  int count_ = 0;
};

}  // namespace platform
