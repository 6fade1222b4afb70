/*
 * Turns the curve value into an angle on the selected local axes. Apply writes all three angles
 * each time, so outside changes to the unselected axes are overwritten from originValue.
 */
#include "fx/fx_rotation_curve.h"

#include "platform/core/inspector.h"

namespace clackworks {

void FXRotationCurve::Awake() { originValue = transform().LocalEulerAngles(); }

void FXRotationCurve::Apply() {
  transform().SetLocalEulerAngles(
      {x ? curValue : originValue.x, y ? curValue : originValue.y, z ? curValue : originValue.z});
}

void FXRotationCurve::Describe(platform::Inspector& inspector) {
  FXCurvePlayer::Describe(inspector);
  inspector.Field("x", x);
  inspector.Field("y", y);
  inspector.Field("z", z);
}

}  // namespace clackworks
