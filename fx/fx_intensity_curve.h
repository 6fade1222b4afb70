#pragma once
// FXIntensityCurve: plays a curve into the intensity of the light on its scene object. With
// `mutiplier` the curve is a factor of the intensity found at creation. It starts once, before
// its first frame; a later enable carries on from where it was.
#include "fx/fx_curve_player.h"
#include "platform/core/object.h"
#include "platform/render/light.h"

namespace clackworks {

class FXIntensityCurve : public FXCurvePlayer {
 public:
  FXIntensityCurve() : FXCurvePlayer(Restart::BeforeFirstFrameOnly) {}

  // curve, duration, loop: see FXCurvePlayer.
  bool mutiplier = true;

  void Awake() override;
  void Describe(platform::Inspector& inspector) override;

 protected:
  void Apply() override;

 private:
  float originValue = 0;
  platform::Ref<platform::Light> light;  // looked up at creation
};

}  // namespace clackworks
