#pragma once
// The toy's measures, shared by the toy templates and the swing tuning: every toy (hanger slot,
// board cell, drag token) has the same spheres and strings, so the swing curves of GlobalData
// can be computed from them.
//
// The swing: a sphere's angle from straight down is a(t) x range + asin(r / L(t)), where a is
// GlobalData's angle factor and L(t) = lineLengthCurve(t) x kLineLengthMax. At a = 0 the spheres
// hang just off the vertical and touch below the pivot; at a x range = 180 - 2 asin(r / L) they
// touch above it.
#include <cmath>

namespace clackworks::content {

// Big spheres on short strings: a toy reads from across the room on a phone and still fits its
// share of a row (2 x (string + radius) = 5 units when the spheres fly out sideways).
inline constexpr float kSphereRadius = 1.0f;    // world units
inline constexpr float kLineLengthMax = 1.5f;   // string length at a length factor of 1
inline constexpr float kLineThickness = 0.05f;  // the string's diameter (Lato::lineRadius)
// The string length factor at mid-cycle: the strings give a little at the top of the swing.
inline constexpr float kLineLengthAtHalf = 0.96f;

inline constexpr float kRadiansToDegrees = 57.29578f;

// The string length at cycle position 0 (and 1) and at the half.
inline constexpr float kLineLengthAtRest = kLineLengthMax;
inline constexpr float kLineLengthAtTop = kLineLengthMax * kLineLengthAtHalf;

// The angle range, in degrees, at which an angle factor of 1 brings the spheres together above
// the pivot for strings of `lineLength`: 180 - 2 asin(r / L).
inline float MeetAboveRange(float lineLength, float sphereRadius = kSphereRadius) {
  return 180.0f - 2.0f * std::asin(sphereRadius / lineLength) * kRadiansToDegrees;
}

}  // namespace clackworks::content
