/*
 * Converts world points and boxes to canvas coordinates measured from the centre. The widget
 * overload defers to the game screen or else picks a camera and size for the point overload, which
 * the box overload also calls for each corner.
 */
#include "ui/world_to_canvas.h"

#include "game/ui_game.h"
#include "platform/canvas/canvas.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace clackworks {

glm::vec2 WorldToCanvas(const platform::Camera& camera, glm::vec2 canvasSize, glm::vec3 worldPosition) {
  const glm::vec3 viewport = camera.WorldToViewportPoint(worldPosition);
  // On a 1920 by 1080 canvas, viewport (0.75, 0.5) gives 1440 - 960 = 480 and 540 - 540 = 0.
  return {viewport.x * canvasSize.x - canvasSize.x * 0.5f, viewport.y * canvasSize.y - canvasSize.y * 0.5f};
}

platform::Rect WorldToCanvas(const platform::Camera& camera, glm::vec2 canvasSize,
                             const platform::Bounds& bounds) {
  glm::vec2 min(0), max(0);
  for (int corner = 0; corner < 8; ++corner) {
    // The low three bits of corner choose the side on x, y and z: corner 5, binary 101, gives (1,
    // -1, 1).
    const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                         (corner & 4) ? 1.0f : -1.0f);
    const glm::vec2 p = WorldToCanvas(camera, canvasSize, bounds.center + sign * bounds.extents);
    // The first corner replaces the initial zeros, which would otherwise pull the canvas centre
    // into the rectangle.
    min = corner == 0 ? p : glm::min(min, p);
    max = corner == 0 ? p : glm::max(max, p);
  }
  return platform::Rect::FromMinMax(min, max);
}

glm::vec2 WorldToCanvas(glm::vec3 worldPosition, const platform::SceneObject& widget) {
  // The game screen owns the mapping when there is one, so every widget agrees with it.
  if (UIGame::instance) return UIGame::WorldToCanvas(worldPosition);
  const platform::Camera* camera = platform::Camera::Main(widget.world());
  if (!camera) return glm::vec2(0);
  const platform::Canvas* canvas = platform::RootCanvasOf(widget);
  const glm::vec2 size = canvas ? canvas->Size()
                                : glm::vec2(static_cast<float>(widget.world().App().screenWidth),
                                            static_cast<float>(widget.world().App().screenHeight));
  return WorldToCanvas(*camera, size, worldPosition);
}

}  // namespace clackworks
