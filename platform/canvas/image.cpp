/*
 * Works out the geometry of a sprite image: its fill amount, the area it covers and its size in
 * sprite pixels.
 */
#include "platform/canvas/image.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/rect_transform.h"

namespace platform {

void Image::SetFillAmount(float amount) {
  // std::clamp would let a NaN through, so the previous amount stays.
  if (std::isnan(amount)) return;
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

platform::Rect Image::DrawRect() const {
  const RectTransform* rect = rectTransform();
  if (!rect) return {};
  platform::Rect area = rect->Rect();
  if (!preserveAspect || !sprite || sprite->width <= 0 || sprite->height <= 0 || area.size.x <= 0 ||
      area.size.y <= 0)
    return area;
  const float spriteAspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
  const float areaAspect = area.size.x / area.size.y;
  glm::vec2 fitted = area.size;
  // A 200 x 100 sprite in a 100 x 100 area has aspect 2 against 1, so the width stays 100 and the
  // height becomes 50.
  if (spriteAspect > areaAspect) fitted.y = area.size.x / spriteAspect;
  else fitted.x = area.size.y * spriteAspect;
  return {area.Center() - fitted * 0.5f, fitted};
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!rect || !sprite) return;
  rect->SetSize({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

}  // namespace platform
