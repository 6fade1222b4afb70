/*
 * Maps between screen pixels and a canvas space whose origin is the middle of the screen, and
 * finds the outermost canvases. Awake calls Refresh, which fits a root canvas's rectangle to the
 * screen size and scale factor; CollectRootCanvases walks the world and orders the active roots by
 * sortOrder.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>

#include "platform/canvas/rect_transform.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {

glm::vec2 Canvas::ScreenSize() const {
  const ApplicationState& app = world().App();
  return {static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)};
}

float Canvas::ScaleFactor() const { return scaler.ScaleFactor(ScreenSize()); }

glm::vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

// On a 1920 x 1080 screen at scale 2, (100, 50) maps to (1160, 640).
glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
  return ScreenSize() * 0.5f + canvasPoint * ScaleFactor();
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const {
  return (screenPoint - ScreenSize() * 0.5f) / ScaleFactor();
}

bool Canvas::IsRootCanvas() const { return RootCanvasOf(sceneObject()) == this; }

RectTransform* Canvas::rectTransform() const { return RectTransformOf(sceneObject()); }

void Canvas::Awake() {
  if (!rectTransform()) {
    Log::Warning("Canvas on '" + sceneObject().Name() +
                 "' needs a RectTransform (create the object with CreateWith<RectTransform>)");
    return;
  }
  Refresh();
}

void Canvas::Refresh() {
  RectTransform* rect = rectTransform();
  // Nested canvases are left as they are. For a root, size times scale covers the screen, as 960 x
  // 540 at scale 2 covers 1920 x 1080; values that already match are not written again.
  if (!rect || !IsRootCanvas()) return;
  const float scale = ScaleFactor();
  const glm::vec3 centre(ScreenSize() * 0.5f, 0.0f);
  if (rect->Pivot() != glm::vec2(0.5f)) rect->SetPivot(glm::vec2(0.5f));
  if (rect->SizeDelta() != Size()) rect->SetSizeDelta(Size());
  if (rect->LocalScale() != glm::vec3(scale)) rect->SetLocalScale(glm::vec3(scale));
  if (rect->LocalRotation() != glm::quat(1, 0, 0, 0)) rect->SetLocalRotation(glm::quat(1, 0, 0, 0));
  if (rect->Position() != centre) rect->SetPosition(centre);
}

Canvas* RootCanvasOf(const SceneObject& object) {
  Canvas* root = nullptr;
  // The walk goes on to the top and later finds overwrite earlier ones, so the outermost canvas
  // wins. The object's own canvas counts too, and null means none was found.
  for (const Transform* t = &object.transform(); t; t = t->Parent())
    if (Canvas* canvas = t->sceneObject().GetComponent<Canvas>()) root = canvas;
  return root;
}

void CollectRootCanvases(const World& world, std::vector<Canvas*>& out) {
  out.clear();
  world.ForEachObjectOfType<Canvas>([&](Canvas& canvas) {
    if (!canvas.IsActiveAndEnabled() || !canvas.IsRootCanvas()) return;
    // Insertion keeps equal orders in creation order; the list is short and mostly in order.
    auto at = out.end();
    while (at != out.begin() && (*(at - 1))->sortOrder > canvas.sortOrder) --at;
    // With orders 0 and 5 in place, another 0 goes between them.
    out.insert(at, &canvas);
  });
}

std::vector<Canvas*> RootCanvasesBackToFront(const World& world) {
  std::vector<Canvas*> canvases;
  CollectRootCanvases(world, canvases);
  return canvases;
}

}  // namespace platform
