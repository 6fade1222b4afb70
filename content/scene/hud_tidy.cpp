#include "content/scene/hud_tidy.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/rect_transform.h"
#include "platform/core/world.h"

namespace clackworks::content {

void HudTidy::LateUpdate() {
  std::erase_if(shown_, [](const Shown& s) { return !s.item; });
  for (platform::Transform* child : transform().Children()) {
    UIHudItem* item = child->sceneObject().GetComponent<UIHudItem>();
    if (!item || std::any_of(shown_.begin(), shown_.end(), [item](const Shown& s) { return s.item.get() == item; }))
      continue;
    const platform::RectTransform* rect = platform::RectTransformOf(child->sceneObject());
    const glm::vec2 at = rect ? rect->AnchoredPosition() : glm::vec2(0);
    for (Shown& older : shown_) {
      const glm::vec2 apart = glm::abs(older.at - at);
      if (older.item && apart.x < oneToyReach.x && apart.y < oneToyReach.y) {
        platform::Destroy(older.item->sceneObject());
        older.item = nullptr;
      }
    }
    shown_.push_back({item, at});
  }
}

}  // namespace clackworks::content
