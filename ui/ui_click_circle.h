#pragma once
// Click circles: a ring that pops up wherever the pointer goes down on a touch surface.
// UIClickCircle::Show() restarts the ring's opacity and scale tweens from their out values.
// UIClickCircleArea, on a pointer down on its rectangle: the pointer's screen point in the
// area's local space (screen-space canvas) becomes the ring's local position, the ring shows,
// and the haptic preset plays. The ring is a child of the area.
#include "platform/canvas/rect_transform.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/input/ui_events.h"
#include "platform/packages/haptic_preset.h"
#include "tween/tween_alpha.h"
#include "tween/tween_scale.h"

namespace clackworks {

class UIClickCircle : public platform::Component {
 public:
  platform::Ref<TweenAlpha> tweenAlpha;
  platform::Ref<TweenScale> tweenScale;

  void Show();
};

class UIClickCircleArea : public platform::Component, public platform::PointerDownHandler {
 public:
  platform::Ref<UIClickCircle> clickCircle;
  platform::HapticPreset hapticType = platform::HapticPreset::Selection;

 private:
  platform::Ref<platform::RectTransform> rectTransform;  // the area's own, found before the first frame

 public:
  void OnPointerDown(const platform::PointerEventData& data) override;
  void Start() override;
};

}  // namespace clackworks
