#pragma once
// FXScaleCurve: plays a curve into the local scale: with `mutiplier` as a factor of the local
// scale found at creation, otherwise as a uniform scale. Restarts on each enable.
#include <glm/glm.hpp>

#include "fx/fx_curve_player.h"

namespace clackworks {

class FXScaleCurve : public FXCurvePlayer {
 public:
  FXScaleCurve() : FXCurvePlayer(Restart::OnEachEnable) {}

  // curve, duration, loop: see FXCurvePlayer.
  bool mutiplier = true;

  void Awake() override;
  void Describe(platform::Inspector& inspector) override;

 protected:
  void Apply() override;

 private:
  glm::vec3 originValue{1};  // the local scale at creation
};

}  // namespace clackworks
