/*
 * Turns an amount and a world point into a floating item, with the template chosen by type from
 * prefabInfos.
 */
#include "ui/ui_hud_area.h"

#include <algorithm>

#include "platform/canvas/rect_transform.h"
#include "platform/core/world.h"
#include "ui/ui_hud_item.h"
#include "ui/world_to_canvas.h"

namespace clackworks {

UIHudItem* UIHudArea::Add(int value, glm::vec2 worldPos, Type type) {
  const glm::vec2 point = WorldToCanvas(glm::vec3(worldPos, 0), sceneObject());
  // The first match decides: a later entry of the same type is not tried, even when the first has
  // an unset template.
  const auto info = std::find_if(prefabInfos.begin(), prefabInfos.end(),
                                 [type](const PrefabInfo& candidate) { return candidate.type == type; });
  if (info == prefabInfos.end() || !info->prefab.build) return nullptr;
  platform::SceneObject* made = platform::Instantiate(info->prefab, &transform());
  UIHudItem* item = made ? made->GetComponent<UIHudItem>() : nullptr;
  if (!item) return nullptr;
  item->SetPoint(value);
  if (platform::RectTransform* rect = platform::RectTransformOf(*made)) rect->SetAnchoredPosition(point);
  // In() comes last, so the item starts with its amount and position already written.
  item->In();
  return item;
}

}  // namespace clackworks
