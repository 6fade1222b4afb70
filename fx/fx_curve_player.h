#pragma once
// FXCurvePlayer: the clock shared by the curve-driven effects (FXAlphaCurve, FXIntensityCurve,
// FXRotationCurve, FXScaleCurve). It plays `curve` over `duration` seconds, as normalised time
// 0 .. 1, and hands each value to the member's Apply:
//   start       timer = 0, curValue = curve(0), apply. On each enable, or once before the first
//               frame, as the member chooses.
//   each frame  while timer < duration, add the frame time; once it is used up, restart at 0
//               when looping, else hold at duration; then curValue = curve(timer / duration)
//               and apply.
// The time is not wrapped: on the frame timer passes duration the curve is read once just above
// 1, and a looping player shows curve(0) on the frame after. A non-looping player then holds the
// curve's end. A duration of 0 or less counts as used up at once (the curve's end is shown)
// rather than dividing by zero.
#include "platform/core/component.h"
#include "platform/core/curve.h"

namespace clackworks {

class FXCurvePlayer : public platform::Component {
 public:
  platform::Curve curve;  // normalised time 0 .. 1 -> the driven value
  float duration = 1;     // seconds that map to 1
  bool loop = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void Describe(platform::Inspector& inspector) override;

 protected:
  enum class Restart { OnEachEnable, BeforeFirstFrameOnly };
  explicit FXCurvePlayer(Restart restart) : restart_(restart) {}
  FXCurvePlayer(const FXCurvePlayer&) = default;

  // Writes curValue into the driven property; does nothing when that property is missing.
  virtual void Apply() = 0;
  // Seconds added to the timer this frame: the scaled frame time unless the member says otherwise.
  virtual float FrameTime() const;
  // Called on every frame that finds a non-looping player's time used up.
  virtual void OnTimeUsedUp() {}

  float timer = 0;     // elapsed seconds
  float curValue = 0;  // the last curve value

 private:
  void Begin();
  float NormalisedTime() const;

  Restart restart_;
};

}  // namespace clackworks
