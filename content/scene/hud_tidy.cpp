#include "content/scene/hud_tidy.h"

#include <algorithm>
#include <cmath>

#include "game/ui_game.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/world.h"

namespace clackworks::content {

void HudTidy::LiftToLane(UIHudItem& item, glm::vec2 at) const {
  platform::RectTransform* text = item.text ? platform::RectTransformOf(item.text->sceneObject()) : nullptr;
  if (!text || lanes.empty()) return;
  const Lane* row = &lanes.front();
  float nearest = 1e30f;
  for (const Lane& lane : lanes) {
    const float distance = std::abs(UIGame::WorldToCanvas({0, lane.pivotY, 0}).y - at.y);
    if (distance < nearest) nearest = distance, row = &lane;
  }
  const float laneY = UIGame::WorldToCanvas({0, row->laneY, 0}).y;
  text->SetAnchoredPosition({text->AnchoredPosition().x, laneY - at.y});
}

void HudTidy::LateUpdate() {
  std::erase_if(shown_, [](const Shown& s) { return !s.item; });
  // The known amounts come in the order they were shown, so each is met at `next`; the whole
  // list is searched only for the others.
  std::size_t next = 0;
  for (platform::Transform* child : transform().Children()) {
    UIHudItem* item = child->sceneObject().GetComponent<UIHudItem>();
    if (!item) continue;
    if (next < shown_.size() && shown_[next].item.get() == item) {
      ++next;
      continue;
    }
    const auto known = [item](const Shown& s) { return s.item.get() == item; };
    if (std::any_of(shown_.begin(), shown_.end(), known)) continue;
    const platform::RectTransform* rect = platform::RectTransformOf(child->sceneObject());
    const glm::vec2 at = rect ? rect->AnchoredPosition() : glm::vec2(0);
    for (Shown& older : shown_) {
      const glm::vec2 apart = glm::abs(older.at - at);
      if (older.item && apart.x < oneToyReach.x && apart.y < oneToyReach.y) {
        platform::Destroy(older.item->sceneObject());
        older.item = nullptr;
      }
    }
    LiftToLane(*item, at);
    shown_.push_back({item, at});
  }
}

}  // namespace clackworks::content
