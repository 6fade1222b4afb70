#include "platform/canvas/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"

namespace platform {
namespace {

// Calls `visit` for each enabled group that applies to the object, nearest first, until it
// returns false or a group ignores its parents.
template <class Visit> void ForEachGroup(const SceneObject& object, Visit&& visit) {
  // Visited in place: the pointer's raycast asks this every frame, so it must not allocate.
  bool done = false;
  for (const Transform* t = &object.transform(); t && !done; t = t->Parent()) {
    bool stop = false;
    t->sceneObject().ForEachComponent<CanvasGroup>([&](CanvasGroup& group) {
      if (done || !group.Enabled()) return;
      if (!visit(group)) done = true;
      stop = stop || group.ignoreParentGroups;
    });
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  if (std::isnan(alpha)) return;
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float GroupAlpha(const SceneObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    alpha *= group.Alpha();
    return true;
  });
  return alpha;
}

bool GroupsBlockRaycasts(const SceneObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    blocks = group.blocksRaycasts;
    return blocks;  // the first group that lets the pointer through decides
  });
  return blocks;
}

bool GroupsInteractable(const SceneObject& object) {
  bool interactable = true;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    interactable = group.interactable;
    return interactable;
  });
  return interactable;
}

}  // namespace platform
