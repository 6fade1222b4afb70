/*
 * Scales the object by the curve value; the base is captured once in Awake, so each restart works
 * from the same scale.
 */
#include "fx/fx_scale_curve.h"

#include "platform/core/inspector.h"

namespace clackworks {

void FXScaleCurve::Awake() { originValue = transform().LocalScale(); }

// An original scale of (1, 2, 1) at 0.5 gives (0.5, 1, 0.5), or 0.5 on each axis without
// mutiplier.
void FXScaleCurve::Apply() { transform().SetLocalScale(curValue * (mutiplier ? originValue : glm::vec3(1))); }

void FXScaleCurve::Describe(platform::Inspector& inspector) {
  FXCurvePlayer::Describe(inspector);
  inspector.Field("mutiplier", mutiplier);
}

}  // namespace clackworks
