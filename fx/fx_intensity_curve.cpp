/*
 * Writes curve values into a light's intensity; the base is captured once in Awake, so the factor
 * does not compound from frame to frame.
 */
#include "fx/fx_intensity_curve.h"

#include "platform/core/inspector.h"

namespace clackworks {

void FXIntensityCurve::Awake() {
  light = GetComponent<platform::Light>();
  if (light) originValue = light->intensity;
}

void FXIntensityCurve::Apply() {
  // A captured intensity of 2 and a curve value of 0.5 give 1, or 0.5 without mutiplier.
  if (light) light->intensity = curValue * (mutiplier ? originValue : 1.0f);
}

void FXIntensityCurve::Describe(platform::Inspector& inspector) {
  FXCurvePlayer::Describe(inspector);
  inspector.Field("mutiplier", mutiplier);
}

}  // namespace clackworks
