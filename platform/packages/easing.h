#pragma once
// Ease: the standard easing curves of the tween engine. Evaluate maps linear progress t in [0, 1]
// to eased progress; every curve gives exactly 0 at t = 0 and exactly 1 at t = 1 (t outside
// [0, 1] is clamped). Back and Elastic overshoot in between; lerp with the result as it is.
#include <cstdint>

namespace platform {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Number of curves: every value from Ease::Linear up to this count minus one is a curve.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

float Evaluate(Ease ease, float t);

}  // namespace platform
