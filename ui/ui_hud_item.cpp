/*
 * Plays a list of poses as a chain of tweens. In() starts a coroutine that retargets whichever of
 * the three tweens exist for each pair of neighbouring poses, then sleeps for that movement's time
 * before going on. The run ends by destroying the item's own scene object, so an instance serves
 * for one showing.
 */
#include "ui/ui_hud_item.h"

#include <string>

#include "platform/canvas/rect_transform.h"
#include "platform/core/world.h"
#include "tween/tween_alpha.h"
#include "tween/tween_position.h"
#include "tween/tween_scale.h"
#include "ui/ui_feedback.h"

namespace clackworks {

void UIHudItem::SetPoint(int v) {
  point = v;
  if (text) text->SetText("+ $" + std::to_string(v));
}

void UIHudItem::In() {
  PlayIfSet(audio);
  StartRoutine(Animate());
}

platform::Routine UIHudItem::Animate() {
  const platform::Ref<TweenAlpha> alpha = GetComponent<TweenAlpha>();
  const platform::Ref<TweenScale> scale = GetComponent<TweenScale>();
  const platform::Ref<TweenPosition> position = GetComponent<TweenPosition>();
  const platform::Ref<platform::RectTransform> rect = platform::RectTransformOf(sceneObject());
  // Written as i + 1 < size() because size() - 1 is unsigned and would wrap on an empty list;
  // three poses give two movements.
  for (std::size_t i = 0; i + 1 < stepInfos.size(); ++i) {
    const StepInfo& from = stepInfos[i];
    const StepInfo& to = stepInfos[i + 1];
    if (alpha) {
      alpha->valueOut = from.alpha;
      alpha->valueIn = to.alpha;
      alpha->timeIn = from.time;
      alpha->easeIn = from.ease;
      alpha->ForceIn();
    }
    if (position) {
      const glm::vec2 p = rect ? rect->AnchoredPosition() : glm::vec2(transform().LocalPosition());
      position->valueOut = glm::vec3(p + from.offset, 0);
      position->valueIn = glm::vec3(p + to.offset, 0);
      position->timeIn = from.time;
      position->easeIn = from.ease;
      position->ForceIn();
    }
    if (scale) {
      scale->valueOut = glm::vec3(from.scale);
      scale->valueIn = glm::vec3(to.scale);
      scale->timeIn = from.time;
      scale->easeIn = from.ease;
      scale->ForceIn();
    }
    // This wait alone paces the chain; the loop does not ask the tweens whether they have
    // finished.
    co_await platform::WaitForSecondsRealtime(from.time);
  }
  platform::Destroy(sceneObject());
}

}  // namespace clackworks
