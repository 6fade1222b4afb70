#pragma once
// SceneView: where the frame is seen from and how it is lit — the main camera's matrices (or a
// default camera 10 units in front of the origin when the scene has none) and the scene's
// lights (or one soft key light when it has none), as the passes read them.
#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace platform {
class World;
}

namespace platform::gl {

struct SceneLight {
  bool directional = true;
  glm::vec3 vector{0, -1, 0};  // directional: the way the light travels; point: its position
  glm::vec3 color{1};          // linear, times the intensity
  float range = 10;
};

struct SceneView {
  static constexpr int kMaxLights = 8;

  glm::ivec2 viewport{1, 1};  // pixels
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::mat4 viewProjection{1};
  glm::vec3 cameraPosition{0};
  glm::vec3 cameraRight{1, 0, 0};
  glm::vec3 cameraUp{0, 1, 0};
  glm::vec3 cameraForward{0, 0, 1};
  glm::vec4 background{0.19f, 0.3f, 0.47f, 1};  // sRGB
  // The six planes bounding what the camera sees (xyz unit normal pointing in, w offset).
  std::array<glm::vec4, 6> frustum{};
  std::vector<SceneLight> lights;
  glm::vec3 ambientSky{0};     // linear
  glm::vec3 ambientGround{0};  // linear

  // Depth of a world point along the camera's forward axis.
  float Depth(glm::vec3 world) const { return glm::dot(world - cameraPosition, cameraForward); }
  // Whether a ball of `radius` around `center` lies wholly outside the view (so nothing of it
  // shows).
  bool Outside(glm::vec3 center, float radius) const;
  // Pixels that one world unit at `world` covers across the screen, facing the camera; 0 at or
  // behind the camera.
  float PixelsPerUnitAt(glm::vec3 world) const;
};

// Reads the camera and the lights of `world` for a picture of `viewport` pixels into `view`,
// whose storage (the lights) a renderer keeps from frame to frame.
void MakeSceneView(World& world, glm::ivec2 viewport, SceneView& view);

// sRGB to linear, per channel (alpha untouched).
glm::vec3 SrgbToLinear(glm::vec3 c);

}  // namespace platform::gl
