/*
 * Converts points between world space, viewport space (0 to 1, y upward) and pixels. World to
 * screen runs through the cached view and projection matrices; the way back uses the field of view
 * and the transform, without inverting a matrix. Both ways, z is the depth along the camera's
 * forward axis, so a result can be fed back. Enabled cameras sit in the world's CameraList, from
 * which Main chooses.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/space.h"
#include "platform/core/world.h"

namespace platform {

glm::vec2 Camera::ScreenSize() const {
  const ApplicationState& app = world().App();
  return {static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)};
}

float Camera::Aspect() const {
  glm::vec2 size = ScreenSize();
  return size.x > 0.0f && size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::ProjectionMatrix() const {
  // The key includes the aspect, so a resized window rebuilds the matrix too.
  const glm::vec4 madeOf(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
  if (madeOf != projectionMadeOf_) {
    projection_ = glm::perspectiveLH_NO(glm::radians(fieldOfView), madeOf.y, nearClipPlane, farClipPlane);
    projectionMadeOf_ = madeOf;
  }
  return projection_;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  if (const std::uint64_t stamp = t.WorldStamp(); stamp != viewStamp_) {
    // Scale is left at one, so scaling the camera's object does not stretch the view.
    view_ = glm::inverse(TRS(t.Position(), t.Rotation(), glm::vec3(1.0f)));
    viewStamp_ = stamp;
  }
  return view_;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  glm::vec3 view = glm::vec3(ViewMatrix() * glm::vec4(world, 1.0f));
  glm::vec4 clip = ProjectionMatrix() * glm::vec4(view, 1.0f);
  // Here w is the view depth, zero for a point level with the camera; the floor avoids dividing by
  // zero.
  float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  // Half the view's height at that depth: 90 degrees at depth 2 gives 2, so viewport y 1 lies 2
  // above the centre.
  float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * viewport.z;
  glm::vec3 view{(viewport.x * 2.0f - 1.0f) * halfHeight * Aspect(), (viewport.y * 2.0f - 1.0f) * halfHeight,
                 viewport.z};
  const Transform& t = transform();
  return t.Position() + t.Rotation() * view;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::vec3 viewport = WorldToViewportPoint(world);
  glm::vec2 size = ScreenSize();
  return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  glm::vec2 size = glm::max(ScreenSize(), glm::vec2(1.0f));
  return ViewportToWorldPoint({screen.x / size.x, screen.y / size.y, screen.z});
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
  glm::vec3 onNear = ViewportToWorldPoint({viewport, nearClipPlane});
  glm::vec3 atOne = ViewportToWorldPoint({viewport, 1.0f});
  // Measured from the camera's position, not from onNear: with a near plane of 1 both points
  // coincide and their difference would be zero.
  return Ray(onNear, atOne - transform().Position());
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  glm::vec2 size = glm::max(ScreenSize(), glm::vec2(1.0f));
  return ViewportPointToRay(screen / size);
}

Camera* Camera::Main() { return Main(World::Current()); }

Camera* Camera::Main(World& world) {
  // The list is in enabling order, which decides between several tagged cameras and picks the
  // fallback.
  const auto& cameras = world.Get<CameraList>().cameras;
  for (Camera* camera : cameras)
    if (camera->sceneObject().CompareTag("MainCamera")) return camera;
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
  auto& cameras = world().Get<CameraList>().cameras;
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() {
  if (auto* list = world().Find<CameraList>()) std::erase(list->cameras, this);
}

}  // namespace platform
