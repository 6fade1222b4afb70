#pragma once
// FXAlphaCurve: plays a curve into the opacity of the canvas group and the alpha of the image on
// its scene object (both when both are there). With `mutiplier` the curve is a factor of the
// opacity found at creation (the image's alpha when there is an image, else the group's);
// otherwise it is the opacity itself. Restarts on each enable; with `ignoreTimeScale` it runs on
// unscaled time, so it keeps going while the game is paused. With `destroyWhenComplete` a
// non-looping player removes its scene object at the end of the frame its time runs out.
#include "fx/fx_curve_player.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/core/object.h"

namespace clackworks {

class FXAlphaCurve : public FXCurvePlayer {
 public:
  FXAlphaCurve() : FXCurvePlayer(Restart::OnEachEnable) {}

  // curve, duration, loop: see FXCurvePlayer.
  bool mutiplier = true;
  bool ignoreTimeScale = false;
  bool destroyWhenComplete = false;

  void Awake() override;
  void Describe(platform::Inspector& inspector) override;

 protected:
  void Apply() override;
  float FrameTime() const override;
  void OnTimeUsedUp() override;

 private:
  float originValue = 0;
  platform::Ref<platform::CanvasGroup> canvasGrounp;  // looked up at creation
  platform::Ref<platform::Image> image;               // looked up at creation
};

}  // namespace clackworks
