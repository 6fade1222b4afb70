#include "ui/ui_click_circle.h"

#include "ui/ui_feedback.h"

namespace clackworks {

void UIClickCircle::Show() {
  if (tweenAlpha) tweenAlpha->ForceIn();
  if (tweenScale) tweenScale->ForceIn();
}

void UIClickCircleArea::Start() { rectTransform = platform::RectTransformOf(sceneObject()); }

void UIClickCircleArea::OnPointerDown(const platform::PointerEventData& data) {
  if (!rectTransform) rectTransform = platform::RectTransformOf(sceneObject());
  glm::vec2 local(0);
  // The success flag is ignored: an edge-on rectangle leaves the point at the area's pivot.
  if (rectTransform) platform::ScreenPointToLocalPointInRectangle(*rectTransform, data.position, local);
  if (clickCircle) {
    clickCircle->transform().SetLocalPosition(glm::vec3(local, 0));
    clickCircle->Show();
  }
  TriggerHaptic(hapticType);
}

}  // namespace clackworks
