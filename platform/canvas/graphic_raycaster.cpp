/*
 * Walks the object trees below the root canvases in two directions. Collect goes back to front and
 * lists what is drawn; FrontToBack goes the opposite way, so the first graphic that TakesPointer
 * accepts is the topmost one. The pointer walk skips subtrees without a raycast target, which
 * needs RaycastTargets::FindHolders to run before Holds is asked. A visitor that returns false
 * ends the walk over the remaining canvases too.
 */
#include "platform/canvas/graphic_raycaster.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/raycast_targets.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/world.h"

namespace platform {
namespace {

// An inactive object drops its whole subtree, a disabled graphic only itself. `out` is appended
// to, so several canvases can share one list.
void Collect(const Transform& at, std::vector<Graphic*>& out) {
  const SceneObject& object = at.sceneObject();
  if (!object.ActiveInHierarchy()) return;
  object.ForEachComponent<Graphic>([&](Graphic& graphic) {
    if (graphic.Enabled()) out.push_back(&graphic);
  });
  for (const Transform* child : at.Children()) Collect(*child, out);
}

bool TakesPointer(const Graphic& graphic, glm::vec2 screenPoint) {
  // The cheap flag comes first; the rectangle test lays out the parent chain and the group test
  // climbs the hierarchy.
  if (!graphic.raycastTarget) return false;
  const RectTransform* rect = graphic.rectTransform();
  if (!rect || !RectangleContainsScreenPoint(*rect, screenPoint)) return false;
  return GroupsBlockRaycasts(graphic.sceneObject());
}

// Draw order backwards, walked in place: children last to first, then the object's own
// graphics last to first. Only the transforms that hold a raycast target are entered: nothing
// else can take the pointer. Stops when `visit` returns false (and returns false then).
template <class Visit>
bool FrontToBackUnder(const Transform& at, const RaycastTargets& targets, Visit& visit) {
  const SceneObject& object = at.sceneObject();
  if (!object.ActiveInHierarchy()) return true;
  const std::vector<Transform*>& children = at.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (targets.Holds(**child) && !FrontToBackUnder(**child, targets, visit)) return false;
  const auto& components = object.Components();
  for (auto component = components.rbegin(); component != components.rend(); ++component) {
    Graphic* graphic = ComponentAs<Graphic>(component->get());
    if (graphic && (*component)->IsAlive() && graphic->Enabled() && !visit(*graphic)) return false;
  }
  return true;
}

// Calls `visit` front to back, over the graphics that may take the pointer, until it returns
// false.
template <class Visit> void FrontToBack(const std::vector<Canvas*>& canvases, Visit&& visit) {
  if (canvases.empty()) return;
  const World& world = canvases.front()->world();
  RaycastTargets* targets = world.Find<RaycastTargets>();
  // Without targets nothing can be hit, so the holder search is skipped.
  if (!targets || targets->Graphics().empty()) return;
  targets->FindHolders(world);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const Transform& root = (*canvas)->transform();
    // The caller may have listed the canvases earlier, so each one's state is checked again here.
    if ((*canvas)->IsActiveAndEnabled() && targets->Holds(root) && !FrontToBackUnder(root, *targets, visit))
      return;
  }
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder(const Canvas& canvas) {
  std::vector<Graphic*> graphics;
  CollectGraphicsInDrawOrder(canvas, graphics);
  return graphics;
}

void CollectGraphicsInDrawOrder(const Canvas& canvas, std::vector<Graphic*>& out) {
  out.clear();
  // `out` is already cleared, so an inactive or disabled canvas leaves it empty.
  if (canvas.IsActiveAndEnabled()) Collect(canvas.transform(), out);
}

std::vector<Graphic*> GraphicsInDrawOrder(const World& world) {
  std::vector<Graphic*> graphics;
  // Collect is called directly because CollectGraphicsInDrawOrder would empty the list for each
  // canvas.
  for (const Canvas* canvas : RootCanvasesBackToFront(world)) Collect(canvas->transform(), graphics);
  return graphics;
}

std::vector<Graphic*> RaycastAll(const World& world, glm::vec2 screenPoint) {
  std::vector<Graphic*> hits;
  FrontToBack(RootCanvasesBackToFront(world), [&](Graphic& graphic) {
    if (TakesPointer(graphic, screenPoint)) hits.push_back(&graphic);
    return true;
  });
  return hits;
}

Graphic* RaycastTopmost(const World& world, glm::vec2 screenPoint) {
  return RaycastTopmost(RootCanvasesBackToFront(world), screenPoint);
}

Graphic* RaycastTopmost(const std::vector<Canvas*>& rootCanvases, glm::vec2 screenPoint) {
  Graphic* hit = nullptr;
  FrontToBack(rootCanvases, [&](Graphic& graphic) {
    if (TakesPointer(graphic, screenPoint)) hit = &graphic;
    // Stops at the first hit; going on would let a graphic further back overwrite it.
    return hit == nullptr;
  });
  return hit;
}

}  // namespace platform
