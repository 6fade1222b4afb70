#include "platform/canvas/graphic_raycaster.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/world.h"

namespace platform {
namespace {

void Collect(const Transform& at, std::vector<Graphic*>& out) {
  const SceneObject& object = at.sceneObject();
  if (!object.ActiveInHierarchy()) return;
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->Enabled()) out.push_back(graphic);
  for (const Transform* child : at.Children()) Collect(*child, out);
}

bool TakesPointer(const Graphic& graphic, glm::vec2 screenPoint) {
  if (!graphic.raycastTarget) return false;
  const RectTransform* rect = graphic.rectTransform();
  if (!rect || !RectangleContainsScreenPoint(*rect, screenPoint)) return false;
  return GroupsBlockRaycasts(graphic.sceneObject());
}

// Calls `visit` front to back until it returns false.
template <class Visit>
void FrontToBack(const World& world, Visit&& visit) {
  std::vector<Canvas*> canvases = RootCanvasesBackToFront(world);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    std::vector<Graphic*> graphics = GraphicsInDrawOrder(**canvas);
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
      if (!visit(**graphic)) return;
  }
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas) {
  std::vector<Graphic*> graphics;
  if (canvas.IsActiveAndEnabled()) Collect(canvas.transform(), graphics);
  return graphics;
}

std::vector<Graphic*> GraphicsInDrawOrder(const World& world) {
  std::vector<Graphic*> graphics;
  for (const Canvas* canvas : RootCanvasesBackToFront(world)) Collect(canvas->transform(), graphics);
  return graphics;
}

std::vector<Graphic*> RaycastAll(const World& world, glm::vec2 screenPoint) {
  std::vector<Graphic*> hits;
  FrontToBack(world, [&](Graphic& graphic) {
    if (TakesPointer(graphic, screenPoint)) hits.push_back(&graphic);
    return true;
  });
  return hits;
}

Graphic* RaycastTopmost(const World& world, glm::vec2 screenPoint) {
  Graphic* hit = nullptr;
  FrontToBack(world, [&](Graphic& graphic) {
    if (TakesPointer(graphic, screenPoint)) hit = &graphic;
    return hit == nullptr;
  });
  return hit;
}

}  // namespace platform
