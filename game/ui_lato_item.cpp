/*
 * Turns a toy level into the icon shown on this object's image.
 */
#include "game/ui_lato_item.h"

#include <algorithm>

#include "platform/core/scene_object.h"

namespace clackworks {

platform::Image* UILatoItem::Image() {
  if (!image) image = GetComponent<platform::Image>();
  return image.get();
}

void UILatoItem::SetLevel(std::int32_t v) {
  if (latoIcons.empty()) {
    level = 0;
    return;
  }
  // With three icons, 5 becomes 2 and -1 becomes 0. An empty list must return earlier: its upper
  // bound would be -1, below the lower bound, which std::clamp forbids.
  level = std::clamp(v, 0, static_cast<std::int32_t>(latoIcons.size()) - 1);
  if (platform::Image* shown = Image()) shown->sprite = latoIcons[static_cast<std::size_t>(level)];
}

}  // namespace clackworks
