/*
 * Writes a curve's current value into the alpha of the CanvasGroup and Image on the same object;
 * Awake must find both and record the starting alpha before Apply can scale by it.
 */
#include "fx/fx_alpha_curve.h"

#include "platform/core/facades.h"
#include "platform/core/inspector.h"

namespace clackworks {

void FXAlphaCurve::Awake() {
  canvasGrounp = GetComponent<platform::CanvasGroup>();
  image = GetComponent<platform::Image>();
  if (canvasGrounp) originValue = canvasGrounp->Alpha();
  if (image) originValue = image->Color().a;  // the image wins
}

void FXAlphaCurve::Apply() {
  // A starting alpha of 0.5 and a curve value of 0.8 give 0.4 with mutiplier on, 0.8 with it off.
  const float v = curValue * (mutiplier ? originValue : 1.0f);
  if (canvasGrounp) canvasGrounp->SetAlpha(v);
  if (image) {
    glm::vec4 color = image->Color();
    color.a = v;
    image->SetColor(color);
  }
}

float FXAlphaCurve::FrameTime() const {
  return ignoreTimeScale ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
}

void FXAlphaCurve::OnTimeUsedUp() {
  if (destroyWhenComplete) world().Destroy(sceneObject());
}

void FXAlphaCurve::Describe(platform::Inspector& inspector) {
  FXCurvePlayer::Describe(inspector);
  inspector.Field("mutiplier", mutiplier);
  inspector.Field("ignoreTimeScale", ignoreTimeScale);
  inspector.Field("destroyWhenComplete", destroyWhenComplete);
}

}  // namespace clackworks
