#pragma once
// Camera: a perspective view of the scene from its object's pose. It looks along its +z, with
// its +x to the right of the picture and +y up (left-handed, like world space); the object's
// scale is ignored. The aspect is the world's screen width / height.
// Points come in three spaces:
//   world      positions in the scene
//   viewport   x, y in 0..1 from the bottom-left of the picture; z = depth along the forward axis
//   screen     x, y in pixels from the bottom-left; z = depth along the forward axis
// Camera::Main() is the first active camera tagged "MainCamera", else the first active camera,
// in the order they became active; nullptr when there is none.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ray.h"

namespace platform {

class World;

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

  float Aspect() const;
  // Kept once worked out, until what they are made of changes (the pose; the field of view,
  // aspect and clip planes): points are carried into view many times a frame.
  glm::mat4 ProjectionMatrix() const;  // view space to clip space; depth -1 at near, 1 at far
  glm::mat4 ViewMatrix() const;        // world space to view space

  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  // Rays from the near plane through the point, with a unit direction.
  Ray ViewportPointToRay(glm::vec2 viewport) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;

  static Camera* Main();  // in the current world
  static Camera* Main(World& world);

  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 ScreenSize() const;

  mutable std::uint64_t viewStamp_ = 0;  // the transform's world stamp the view was made at
  mutable glm::mat4 view_{1};
  mutable glm::vec4 projectionMadeOf_{-1};  // field of view, aspect, near and far plane
  mutable glm::mat4 projection_{1};
};

// The active cameras of one world, in the order they became active.
struct CameraList {
  std::vector<Camera*> cameras;
};

}  // namespace platform
