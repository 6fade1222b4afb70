#pragma once
// World to canvas: where a world point appears on a screen canvas, as a canvas point relative
// to the centre of a rectangle of `canvasSize` that covers the camera's view:
//   v = the camera's viewport point of P (0..1 from the bottom-left);
//   result = (v.x * w - w / 2, v.y * h - h / 2).
// A box maps to the rectangle around its eight mapped corners. The game screen (UIGame) maps
// through its own camera and rectangle; widgets that follow the scene use the short form, which
// maps as the game screen does when there is one, else through Camera::Main() and the size of
// the widget's root canvas.
#include <glm/glm.hpp>

#include "platform/canvas/rect.h"
#include "platform/core/bounds.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace clackworks {

glm::vec2 WorldToCanvas(const platform::Camera& camera, glm::vec2 canvasSize, glm::vec3 worldPosition);
platform::Rect WorldToCanvas(const platform::Camera& camera, glm::vec2 canvasSize,
                             const platform::Bounds& bounds);

// As UIGame::WorldToCanvas when a game screen exists; else through Camera::Main() and the root
// canvas of `widget` (the screen size when it is on no canvas). Without a camera every point
// maps to the centre, (0, 0).
glm::vec2 WorldToCanvas(glm::vec3 worldPosition, const platform::SceneObject& widget);

}  // namespace clackworks
