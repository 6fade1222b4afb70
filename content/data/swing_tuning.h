#pragma once
// The authored swing of the toys and the bob of the hangers: the GlobalData asset of the game and
// the string length curve every toy carries.
//
// One cycle (time 0..1) of a toy: the spheres start together below the pivot (the clack at the
// wrap), fly apart as a pendulum does (fast at the bottom, slow at the turn), turn at the half and
// fall back together. With the accelerated range they turn exactly where they meet above the
// pivot, which is where the second clack of an accelerated cycle fires. The hanger dips while the
// spheres are out and rises as they come back, the hand motion that keeps a real pair going.
#include <memory>

#include "game/global_data.h"
#include "platform/core/curve.h"

namespace clackworks::content {

// Swing cycle lengths in seconds: calm, and while a row is accelerated.
inline constexpr float kCycleSeconds = 1.0f;
inline constexpr float kAcceleratedCycleSeconds = 0.5f;
// The calm swing range in degrees (the spheres turn about 65 degrees from straight down).
inline constexpr float kCalmSwingRange = 24.0f;

// The angle factor: a pendulum's half swing, 0 at the ends with full speed, 1 at the half, flat.
platform::Curve SwingAngleCurve();
// The string length factor: 1 at the clack below, kLineLengthAtHalf at the top of the swing.
platform::Curve LineLengthCurve();
// The hanger's bob, in units of the bob amplitude: up at the clack, down while the spheres fly.
platform::Curve HangerBobCurve();
// The accelerated range: the angle factor at the half times this range brings the spheres
// together above the pivot (computed from the toy's sphere radius and string length).
float AcceleratedSwingRange();

// The GlobalData of the game.
std::shared_ptr<GlobalData> MakeGlobalData();

}  // namespace clackworks::content
