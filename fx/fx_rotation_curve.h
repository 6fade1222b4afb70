#pragma once
// FXRotationCurve: plays a curve as an absolute angle (degrees) into the selected axes of the
// local rotation; the other axes keep the Euler angles found at creation. It starts once,
// before its first frame.
#include <glm/glm.hpp>

#include "fx/fx_curve_player.h"

namespace clackworks {

class FXRotationCurve : public FXCurvePlayer {
 public:
  FXRotationCurve() : FXCurvePlayer(Restart::BeforeFirstFrameOnly) {}

  // curve, duration, loop: see FXCurvePlayer.
  bool x = false;
  bool y = false;
  bool z = false;

  void Awake() override;
  void Describe(platform::Inspector& inspector) override;

 protected:
  void Apply() override;

 private:
  glm::vec3 originValue{0};  // local Euler angles in degrees, each in [0, 360)
};

}  // namespace clackworks
