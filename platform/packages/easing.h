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

// The cases of a curve family: its in form, the out form made from it, and (for most families)
// the in-out form made from it too.
#define CLACKWORKS_EASE_IN_AND_OUT(Name) \
  case Ease::In##Name:                   \
    return c::In##Name(t);               \
  case Ease::Out##Name:                  \
    return c::Out<c::In##Name>(t);
#define CLACKWORKS_EASE_FAMILY(Name) \
  CLACKWORKS_EASE_IN_AND_OUT(Name)   \
  case Ease::InOut##Name:            \
    return c::InOut<c::In##Name>(t);

// The curve itself, for t in (0, 1).
[[gnu::always_inline]] inline float EvaluateInside(Ease ease, float t) {
  namespace c = easing_curves;
  switch (ease) {
    case Ease::Linear:
      return t;
      CLACKWORKS_EASE_FAMILY(Sine)
      CLACKWORKS_EASE_FAMILY(Quad)
      CLACKWORKS_EASE_FAMILY(Cubic)
      CLACKWORKS_EASE_FAMILY(Quart)
      CLACKWORKS_EASE_FAMILY(Quint)
      CLACKWORKS_EASE_FAMILY(Expo)
      CLACKWORKS_EASE_FAMILY(Circ)
      CLACKWORKS_EASE_FAMILY(Bounce)
      // Elastic and Back have in-out forms of their own.
      CLACKWORKS_EASE_IN_AND_OUT(Elastic)
    case Ease::InOutElastic:
      return c::InOutElastic(t);
      CLACKWORKS_EASE_IN_AND_OUT(Back)
    case Ease::InOutBack:
      return c::InOutBack(t);
  }
  return t;  // a value out of range counts as Linear
}

[[gnu::always_inline]] inline float Evaluate(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  if (t >= 1.0f) return 1.0f;
  return EvaluateInside(ease, t);
}

#undef CLACKWORKS_EASE_FAMILY
#undef CLACKWORKS_EASE_IN_AND_OUT

}  // namespace platform
