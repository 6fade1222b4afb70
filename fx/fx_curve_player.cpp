/*
 * Advances a timer and hands the derived class a curve value to write out. Begin and Update both
 * store the value in curValue before calling Apply, which takes no argument and reads it from
 * there.
 */
#include "fx/fx_curve_player.h"

#include <string>

#include "platform/core/facades.h"
#include "platform/core/inspector.h"

namespace clackworks {

void FXCurvePlayer::OnEnable() {
  if (restart_ == Restart::OnEachEnable) Begin();
}

void FXCurvePlayer::Start() {
  if (restart_ == Restart::BeforeFirstFrameOnly) Begin();
}

void FXCurvePlayer::Begin() {
  timer = 0;
  curValue = curve.Evaluate(0);
  Apply();
}

void FXCurvePlayer::Update() {
  if (timer < duration) {
    // With duration 1 and 0.4 s frames the timer reads 0.4, 0.8, 1.2; only the next frame resets
    // or clamps it.
    timer += FrameTime();
  } else if (loop) {
    timer = 0;
  } else {
    timer = duration;
    // Runs before this frame's last Evaluate and Apply, so an override must leave the object
    // usable until Update returns.
    OnTimeUsedUp();
  }
  curValue = curve.Evaluate(NormalisedTime());
  Apply();
}

float FXCurvePlayer::NormalisedTime() const { return duration > 0 ? timer / duration : 1.0f; }

float FXCurvePlayer::FrameTime() const { return platform::Time::DeltaTime(); }

void FXCurvePlayer::Describe(platform::Inspector& inspector) {
  inspector.Note("curve", std::to_string(curve.KeyCount()) + " keys");
  inspector.Field("duration", duration);
  inspector.Field("loop", loop);
}

}  // namespace clackworks
