/*
 * Places active child rectangles in a row: it measures them all, shares out free width, then moves
 * a left edge across the row and positions each child by its pivot. The rebuilder runs the same
 * pass over a whole subtree.
 */
#include "platform/canvas/horizontal_layout_group.h"

#include <algorithm>
#include <vector>

#include "platform/canvas/layout_rebuilder.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/scene_object.h"

namespace platform {
namespace {

struct Item {
  RectTransform* rect;
  glm::vec2 size;   // unscaled
  glm::vec2 scale;  // what the row counts of the child's scale
};

}  // namespace

void HorizontalLayoutGroup::SetLayout() {
  RectTransform* row = RectTransformOf(sceneObject());
  if (!row) return;

  std::vector<Item> items;
  for (Transform* child : row->Children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || !rect->sceneObject().ActiveInHierarchy()) continue;
    const glm::vec3 scale = rect->LocalScale();
    items.push_back(
        {rect, rect->Size(), {childScaleWidth ? scale.x : 1.0f, childScaleHeight ? scale.y : 1.0f}});
  }
  // Also keeps the division by count below away from zero.
  if (items.empty()) return;
  if (reverseArrangement) std::reverse(items.begin(), items.end());

  const Rect area = row->Rect();
  const glm::vec2 inner(area.size.x - padding.left - padding.right,
                        area.size.y - padding.top - padding.bottom);
  const glm::vec2 align = AlignmentFraction(childAlignment);
  const auto count = static_cast<float>(items.size());

  // Three children 100 wide with spacing 10 use 320; in an inner width of 380, forced expansion
  // adds 20 to each slot and `used` becomes 380.
  float used = spacing * (count - 1);
  for (const Item& item : items) used += item.size.x * item.scale.x;
  const float extra = childForceExpandWidth ? std::max(0.0f, inner.x - used) / count : 0.0f;
  used += extra * count;

  float left = area.Min().x + padding.left + (inner.x - used) * align.x;
  const float top = area.Max().y - padding.top;
  for (Item& item : items) {
    const float slot = item.size.x * item.scale.x + extra;
    // The slot includes the scale, so it is divided out again: a slot of 120 at scale 1.5 needs a
    // size of 80.
    if (childControlWidth && extra > 0 && item.scale.x != 0) item.size.x = slot / item.scale.x;
    if (childControlHeight && childForceExpandHeight && item.scale.y != 0)
      item.size.y = inner.y / item.scale.y;
    if (childControlWidth || childControlHeight) item.rect->SetSize(item.size);

    const glm::vec2 shown = item.size * item.scale;
    const float x = left + (slot - shown.x) * align.x;
    // A fraction of 1 puts the child's top edge at `top`; 0 puts its bottom edge at the inner
    // area's lower end.
    const float y = top - (inner.y - shown.y) * (1 - align.y) - shown.y;
    item.rect->SetPivotPositionInParent(glm::vec2(x, y) + item.rect->Pivot() * shown);
    left += slot + spacing;
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  // The row above goes first, because it may resize children that are rows themselves.
  for (HorizontalLayoutGroup* group : rect.sceneObject().GetComponents<HorizontalLayoutGroup>())
    if (group->IsActiveAndEnabled()) group->SetLayout();
  for (Transform* child : rect.Children())
    if (auto* childRect = dynamic_cast<RectTransform*>(child)) ForceRebuildLayoutImmediate(*childRect);
}

}  // namespace platform
