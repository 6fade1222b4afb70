#pragma once
// One offscreen GL view shared by the tests of a suite (making a context takes a while), a
// fresh world per test, and helpers that read what the picture shows.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/window/headless_view.h"
#include "tests/support/headless_world.h"

namespace opengl_test {

class HeadlessRenderTest : public ::testing::Test {
 public:
  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;

  static void SetUpTestSuite() { view_ = platform::HeadlessView::Create(kWidth, kHeight, &error_); }
  static void TearDownTestSuite() { view_.reset(); }

  void SetUp() override {
    if (!view_) GTEST_SKIP() << "no OpenGL context offscreen: " << error_;
  }

  platform::HeadlessView& View() { return *view_; }
  testing_support::HeadlessWorld& World() { return world_; }

  // A camera at the origin-facing default pose: 10 units in front of the origin, looking +z.
  platform::Camera* AddCamera(glm::vec4 background = {0.1f, 0.1f, 0.1f, 1}) {
    platform::SceneObject* object = world_.Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({0, 0, -10});
    return object->AddComponent<platform::Camera>(
        [background](platform::Camera& c) { c.backgroundColor = background; });
  }

  platform::MeshRenderer* AddMesh(platform::MeshKind kind, glm::vec3 position, glm::vec4 color,
                                  float scale = 1) {
    platform::SceneObject* object = world_.Create("Mesh");
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(glm::vec3(scale));
    auto* renderer =
        object->AddComponent<platform::MeshRenderer>([kind](platform::MeshRenderer& r) { r.mesh = kind; });
    renderer->material = material_;
    platform::MaterialPropertyBlock block;
    block.SetColor(platform::kBaseColorProperty, color);
    renderer->SetPropertyBlock(block);
    return renderer;
  }

  // A screen canvas (1080 x 1920 reference, so canvas units are 4 pixels of this picture).
  platform::Canvas* AddCanvas() {
    platform::SceneObject* object = world_.CreateWith<platform::RectTransform>("Canvas");
    return object->AddComponent<platform::Canvas>();
  }
  // A rectangle centred at `position` (canvas units from the parent's centre).
  platform::RectTransform& AddRect(platform::Transform& parent, glm::vec2 position, glm::vec2 size) {
    platform::SceneObject* object = world_.CreateWith<platform::RectTransform>("Rect", &parent);
    auto& rect = static_cast<platform::RectTransform&>(object->transform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
  }

  // Renders one frame and keeps the picture; also written to /tmp when CLACKWORKS_TEST_PICTURES
  // names a folder, to look at.
  const platform::RgbaImage& Render(const std::string& name) {
    view_->Frame(world_);
    picture_ = view_->Read();
    if (const char* folder = std::getenv("CLACKWORKS_TEST_PICTURES"))
      platform::WritePng(picture_, std::string(folder) + "/" + name + ".png");
    return picture_;
  }

  // The pixel as pointer positions address it (origin bottom-left).
  glm::vec3 PixelAt(glm::vec2 screen) const {
    return glm::vec3(picture_.AtBottomLeft(static_cast<int>(screen.x), static_cast<int>(screen.y))) / 255.0f;
  }
  // How many pixels of the screen rectangle are within `tolerance` of `color` (every channel).
  int CountNear(platform::Rect screen, glm::vec3 color, float tolerance = 0.12f) const {
    int count = 0;
    for (int y = static_cast<int>(screen.Min().y); y < static_cast<int>(screen.Max().y); ++y)
      for (int x = static_cast<int>(screen.Min().x); x < static_cast<int>(screen.Max().x); ++x) {
        const glm::vec3 d = glm::abs(PixelAt(glm::vec2(x, y)) - color);
        if (d.r <= tolerance && d.g <= tolerance && d.b <= tolerance) ++count;
      }
    return count;
  }
  platform::Rect WholePicture() const { return {{0, 0}, {kWidth, kHeight}}; }

 protected:
  platform::MaterialRef material_ = std::make_shared<platform::Material>();

 private:
  static inline std::unique_ptr<platform::HeadlessView> view_;
  static inline std::string error_;
  testing_support::HeadlessWorld world_;
  platform::RgbaImage picture_;
};

}  // namespace opengl_test
