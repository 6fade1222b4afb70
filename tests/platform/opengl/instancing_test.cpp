#include "tests/platform/opengl/headless_fixture.h"

using namespace platform;

namespace opengl_test {
namespace {

class InstancingTest : public HeadlessRenderTest {};

// Spheres of many colours (through property blocks) and a few boxes and capsules share their
// meshes' batches: the whole scene costs a handful of draw calls, post-processing included.
TEST_F(InstancingTest, FiveHundredSpheresDrawInFewerThanTwentyDrawCalls) {
  AddCamera();
  for (int i = 0; i < 500; ++i) {
    const float x = static_cast<float>(i % 25) * 0.35f - 4.2f;
    const float y = static_cast<float>(i / 25) * 0.35f - 3.5f;
    const glm::vec4 color{static_cast<float>(i % 7) / 7.0f, static_cast<float>(i % 5) / 5.0f, 0.5f, 1};
    AddMesh(MeshKind::Sphere, {x, y, 0}, color, 0.3f);
  }
  for (int i = 0; i < 10; ++i)
    AddMesh(MeshKind::Box, {static_cast<float>(i) - 5, -4.5f, 0}, {1, 1, 1, 1}, 0.5f);
  World().App().qualityLevel = 3;  // post-processing with bloom: the most passes
  Render("instanced_spheres");
  const RenderStats& stats = View().Renderer().Stats();
  EXPECT_EQ(stats.litInstances, 510);
  EXPECT_EQ(stats.litBatches, 2);
  EXPECT_LT(stats.drawCalls, 20);
}

// A blended instance sorts into its own batch; an inactive or disabled renderer draws nothing.
TEST_F(InstancingTest, BlendedAndHiddenRenderersChangeTheBatches) {
  AddCamera();
  AddMesh(MeshKind::Sphere, {-2, 0, 0}, {1, 0, 0, 1});
  AddMesh(MeshKind::Sphere, {0, 0, 0}, {0, 1, 0, 0.5f});
  AddMesh(MeshKind::Sphere, {2, 0, 0}, {0, 0, 1, 1})->SetEnabled(false);
  AddMesh(MeshKind::Box, {0, 2, 0}, {1, 1, 1, 1})->sceneObject().SetActive(false);
  Render("blended_and_hidden");
  const RenderStats& stats = View().Renderer().Stats();
  EXPECT_EQ(stats.litInstances, 2);
  EXPECT_EQ(stats.litBatches, 2);
}

}  // namespace
}  // namespace opengl_test
