/*
 * Fills a SceneView from the world in a fixed order: viewport, camera, combined matrix, frustum
 * planes, lights. The order matters because the fallback camera takes its aspect from the viewport
 * and the planes are read out of the combined matrix. Outside and PixelsPerUnitAt then answer from
 * those stored results, so they mean something only after MakeSceneView has run.
 */
#include "platform/render/opengl/scene_view.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/space.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace platform::gl {
namespace {

// Upper left, in front of the scene: the key light when the scene brings none.
const glm::vec3 kDefaultKeyDirection = glm::normalize(glm::vec3(0.6f, -0.65f, 0.45f));

void ReadCamera(World& world, SceneView& view) {
  if (Camera* camera = Camera::Main(world)) {
    view.view = camera->ViewMatrix();
    view.projection = camera->ProjectionMatrix();
    const Transform& t = camera->transform();
    view.cameraPosition = t.Position();
    view.cameraRight = t.Right();
    view.cameraUp = t.Up();
    view.cameraForward = t.Forward();
    view.background = camera->backgroundColor;
    return;
  }
  const float aspect = static_cast<float>(view.viewport.x) / static_cast<float>(std::max(view.viewport.y, 1));
  view.cameraPosition = {0, 0, -10};
  // The fallback camera has no rotation, so the right, up and forward axes left by the reset in
  // MakeSceneView already match it.
  view.view = glm::inverse(TRS(view.cameraPosition, glm::quat(1, 0, 0, 0), glm::vec3(1)));
  view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 1000.0f);
}

void ReadLights(World& world, SceneView& view) {
  glm::vec3 total{0};
  world.ForEachObjectOfType<Light>([&](const Light& shining) {
    const Light* light = &shining;
    // Lights skipped here do not use up one of the kMaxLights places.
    if (!light->IsActiveAndEnabled() || light->intensity <= 0) return;
    if (static_cast<int>(view.lights.size()) >= SceneView::kMaxLights) return;  // the rest are left out
    SceneLight l;
    l.directional = light->type == LightType::Directional;
    l.vector = l.directional ? NormalizeOrZero(light->transform().Forward()) : light->transform().Position();
    l.color = SrgbToLinear(glm::vec3(light->color)) * light->intensity;
    l.range = std::max(light->range, 0.001f);
    view.lights.push_back(l);
    total += l.color;
  });
  if (view.lights.empty()) {
    view.lights.push_back({true, kDefaultKeyDirection, glm::vec3(1.0f, 0.97f, 0.92f), 10});
    // The substitute light must count toward the total too, or the ambient tint below would be
    // computed from black.
    total = view.lights.back().color;
  }
  // A soft sky-and-ground ambient, tinted by the lights so a warm scene stays warm.
  const glm::vec3 tint = total / std::max({total.r, total.g, total.b, 0.001f});
  // Dividing by the largest channel keeps brightness out of the tint. A total of (2, 1, 1) gives
  // (1, 0.5, 0.5), which mixed at 0.3 scales the sky by (1, 0.85, 0.85).
  view.ambientSky = glm::vec3(0.30f, 0.33f, 0.38f) * glm::mix(glm::vec3(1), tint, 0.3f);
  view.ambientGround = glm::vec3(0.12f, 0.11f, 0.10f) * glm::mix(glm::vec3(1), tint, 0.3f);
}

// The clip volume -w <= x, y, z <= w read back as world-space planes: each is the last row of
// the view-projection plus or minus one of the others.
void ReadFrustum(SceneView& view) {
  const glm::mat4 m = glm::transpose(view.viewProjection);  // rows as columns
  for (int axis = 0; axis < 3; ++axis)
    for (int side = 0; side < 2; ++side) {
      // Side 0 keeps w + x >= 0 and side 1 keeps w - x >= 0, likewise for y and z, so the normals
      // point into the view.
      const glm::vec4 plane = side == 0 ? m[3] + m[axis] : m[3] - m[axis];
      // Dividing the offset by the normal's length as well makes the plane equation give
      // world-space distances, which Outside compares with a radius. A degenerate plane becomes
      // one that rejects no ball.
      const float length = glm::length(glm::vec3(plane));
      view.frustum[static_cast<std::size_t>(axis * 2 + side)] =
          length > 0 ? plane / length : glm::vec4(0, 0, 0, 1);
    }
}

}  // namespace

glm::vec3 SrgbToLinear(glm::vec3 c) {
  auto channel = [](float v) {
    // Channels above 1 are cut off here, so extra brightness has to come from a light's intensity,
    // which is multiplied in afterwards.
    v = std::clamp(v, 0.0f, 1.0f);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

bool SceneView::Outside(glm::vec3 center, float radius) const {
  // One plane with the whole ball behind it is enough. A ball near a corner can be beyond the view
  // and still pass all six tests, so false means only that it may be visible.
  for (const glm::vec4& plane : frustum)
    if (glm::dot(glm::vec3(plane), center) + plane.w < -radius) return true;
  return false;
}

float SceneView::PixelsPerUnitAt(glm::vec3 world) const {
  const float w = glm::dot(
      glm::vec4(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3], viewProjection[3][3]),
      glm::vec4(world, 1));
  if (w <= 1e-6f) return 0;
  // With a 60 degree vertical field, projection[1][1] is about 1.732; at 1080 pixels high and w =
  // 10, a unit covers 1.732 * 540 / 10, about 93.5 pixels.
  return projection[1][1] * static_cast<float>(viewport.y) * 0.5f / w;
}

void MakeSceneView(World& world, glm::ivec2 viewport, SceneView& view) {
  std::vector<SceneLight> lights = std::move(view.lights);  // its storage is kept
  lights.clear();
  // The reset also restores the defaults that ReadCamera leaves in place when there is no main
  // camera. The lights were moved out first because this assignment would drop their buffer.
  view = SceneView{};
  view.lights = std::move(lights);
  view.viewport = glm::max(viewport, glm::ivec2(1));
  ReadCamera(world, view);
  view.viewProjection = view.projection * view.view;
  ReadFrustum(view);
  ReadLights(world, view);
}

}  // namespace platform::gl
