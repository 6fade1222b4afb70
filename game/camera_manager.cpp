/*
 * Fits the rig's field of view to the shape of the screen. Start keeps the authored value before
 * the first fit overwrites it, so later fits work from that value and not from their own results.
 * Update refits only when the size differs from the last fitted one.
 */
#include "game/camera_manager.h"

#include "platform/core/facades.h"

namespace clackworks {

platform::Ref<CameraManager> CameraManager::instance;

namespace {
constexpr float kWideRatio = 1.7778f;  // 16:9, the layout's own shape
}

float CameraManager::FieldOfViewFor(int width, int height, float authored) {
  if (width <= 0 || height <= 0) return authored;
  const float ratio = static_cast<float>(height) / static_cast<float>(width);
  if (ratio <= kWideRatio) return authored;
  // A 1080 x 2340 screen has the ratio 2.1667, which gives 0.3889 * 4 / 0.3858 + 45, about 49.03
  // degrees.
  return (ratio - kWideRatio) * 4.0f / 0.3858f + 45.0f;
}

void CameraManager::Awake() { instance = this; }

void CameraManager::Start() {
  if (vc) authoredFieldOfView_ = vc->lens.fieldOfView;
  FitFieldOfView();
}

void CameraManager::Update() {
  if (platform::Screen::Width() != fittedWidth_ || platform::Screen::Height() != fittedHeight_)
    FitFieldOfView();
}

void CameraManager::FitFieldOfView() {
  fittedWidth_ = platform::Screen::Width();
  fittedHeight_ = platform::Screen::Height();
  if (vc) vc->lens.fieldOfView = FieldOfViewFor(fittedWidth_, fittedHeight_, authoredFieldOfView_);
}

}  // namespace clackworks
