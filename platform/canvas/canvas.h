#pragma once
// Canvas: the root of a screen-overlay UI. Its object's RectTransform is fitted to the screen:
// the rectangle is the screen size in canvas units, the object stands at the screen centre and
// is scaled by the scale factor, so world space below a canvas is the screen in pixels (origin
// bottom-left) while layout values are in canvas units of the 1080 x 1920 reference.
//
// Canvases draw in `sortOrder` (higher on top; equal orders in creation order), and the graphics
// of one canvas in hierarchy order, later ones on top. A canvas below another canvas is only a
// grouping: the root canvas scales, orders and draws everything below it. A root canvas is meant
// to be a root object of the scene.
#include <vector>

#include <glm/glm.hpp>

#include "platform/canvas/canvas_scaling.h"
#include "platform/core/component.h"

namespace platform {

class RectTransform;
class World;

class Canvas : public Component {
 public:
  int sortOrder = 0;
  CanvasScaling scaler;

  // Screen pixels per canvas unit, from the scaler and the screen size.
  float ScaleFactor() const;
  glm::vec2 ScreenSize() const;
  // The canvas size in canvas units.
  glm::vec2 Size() const;
  // Canvas points are relative to the canvas centre, in canvas units; screen points are pixels
  // from the bottom-left.
  glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
  glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;

  // No other canvas above it.
  bool IsRootCanvas() const;
  RectTransform* rectTransform() const;
  // Fits a root canvas's rectangle to the current screen. Runs by itself when the canvas wakes,
  // every frame and before the UI events of a frame; call it after changing the screen size or
  // the scaler when the result is needed before then.
  void Refresh();

  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
};

// The topmost canvas at or above the object, or nullptr when the object is not on a canvas.
Canvas* RootCanvasOf(const SceneObject& object);
// Active and enabled root canvases, back to front.
std::vector<Canvas*> RootCanvasesBackToFront(const World& world);
// The same into `out` (emptied first), so a caller that keeps the list allocates nothing.
void CollectRootCanvases(const World& world, std::vector<Canvas*>& out);

}  // namespace platform
