#pragma once
// Image: a graphic that shows a sprite tinted by its colour (a plain coloured rectangle without a
// sprite). A filled image shows only the part given by its fill amount, as progress bars and
// timers do; `preserveAspect` keeps the sprite's proportions inside the rectangle.
#include <cstdint>

#include "platform/canvas/graphic.h"
#include "platform/canvas/rect.h"
#include "platform/render/sprite.h"

namespace platform {

enum class ImageType : std::uint8_t { Simple, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial
  // 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  // The part of the local rectangle the sprite covers: the whole rectangle, or with
  // `preserveAspect` the largest centred part with the sprite's proportions. A filled image
  // shows the fill amount of it.
  platform::Rect DrawRect() const;
  // Sizes the rectangle to the sprite's pixels (one canvas unit a pixel).
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

}  // namespace platform
