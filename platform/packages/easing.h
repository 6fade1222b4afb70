#pragma once
// Ease: the standard easing curves of the tween engine. Evaluate maps linear progress t in [0, 1]
// to eased progress; every curve gives exactly 0 at t = 0 and exactly 1 at t = 1 (t outside
// [0, 1] is clamped). Back and Elastic overshoot in between; lerp with the result as it is.
// Evaluate is inline: where the curve is known it folds to that curve's arithmetic, and in the
// tween engine's per-frame walk the switch costs a predicted jump rather than a call.
#include <cstdint>

#include "platform/packages/easing_curves.h"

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

[[gnu::always_inline]] inline float Evaluate(Ease ease, float t) {
  namespace c = easing_curves;
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return c::InSine(t);
    case Ease::OutSine:
      return c::Out<c::InSine>(t);
    case Ease::InOutSine:
      return c::InOut<c::InSine>(t);
    case Ease::InQuad:
      return c::InQuad(t);
    case Ease::OutQuad:
      return c::Out<c::InQuad>(t);
    case Ease::InOutQuad:
      return c::InOut<c::InQuad>(t);
    case Ease::InCubic:
      return c::InCubic(t);
    case Ease::OutCubic:
      return c::Out<c::InCubic>(t);
    case Ease::InOutCubic:
      return c::InOut<c::InCubic>(t);
    case Ease::InQuart:
      return c::InQuart(t);
    case Ease::OutQuart:
      return c::Out<c::InQuart>(t);
    case Ease::InOutQuart:
      return c::InOut<c::InQuart>(t);
    case Ease::InQuint:
      return c::InQuint(t);
    case Ease::OutQuint:
      return c::Out<c::InQuint>(t);
    case Ease::InOutQuint:
      return c::InOut<c::InQuint>(t);
    case Ease::InExpo:
      return c::InExpo(t);
    case Ease::OutExpo:
      return c::Out<c::InExpo>(t);
    case Ease::InOutExpo:
      return c::InOut<c::InExpo>(t);
    case Ease::InCirc:
      return c::InCirc(t);
    case Ease::OutCirc:
      return c::Out<c::InCirc>(t);
    case Ease::InOutCirc:
      return c::InOut<c::InCirc>(t);
    case Ease::InElastic:
      return c::InElastic(t);
    case Ease::OutElastic:
      return c::Out<c::InElastic>(t);
    case Ease::InOutElastic:
      return c::InOutElastic(t);
    case Ease::InBack:
      return c::InBack(t);
    case Ease::OutBack:
      return c::Out<c::InBack>(t);
    case Ease::InOutBack:
      return c::InOutBack(t);
    case Ease::InBounce:
      return c::InBounce(t);
    case Ease::OutBounce:
      return c::Out<c::InBounce>(t);
    case Ease::InOutBounce:
      return c::InOut<c::InBounce>(t);
  }
  return t;  // a value out of range counts as Linear
}

}  // namespace platform
