// What the renderer leaves out and simplifies: renderers and scene text wholly outside the view
// are not drawn (but counted), and round meshes drawn at a coarser level of detail when small
// on the screen still cover what the true shape would.
#include <cmath>
#include <numbers>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/canvas/text_label.h"
#include "platform/render/opengl/mesh_detail.h"
#include "platform/render/opengl/primitive_meshes.h"
#include "tests/platform/opengl/headless_fixture.h"

using namespace platform;

namespace opengl_test {
namespace {

float OutlineError(int level, float radiusPixels) {
  return radiusPixels * (1 - std::cos(std::numbers::pi_v<float> / static_cast<float>(gl::SegmentsOf(level))));
}

TEST(MeshDetailTest, EachRadiusGetsTheCoarsestLevelWithinTheTolerance) {
  for (float radius : {0.2f, 3.0f, 4.5f, 9.0f, 17.0f, 25.0f, 60.0f, 100.0f, 400.0f}) {
    SCOPED_TRACE(radius);
    const int level = gl::DetailLevelFor(radius);
    if (level > 0) {
      EXPECT_LE(OutlineError(level, radius), gl::kOutlineTolerancePixels);
    }
    if (level + 1 < gl::kDetailLevelCount) {
      EXPECT_GT(OutlineError(level + 1, radius), gl::kOutlineTolerancePixels);
    }
  }
  EXPECT_EQ(gl::DetailLevelFor(400), 0);
  EXPECT_EQ(gl::DetailLevelFor(0.2f), gl::kDetailLevelCount - 1);
}

// Every level of the round primitives is the same shape with fewer vertices, wound outward.
TEST(MeshDetailTest, CoarserLevelsOfTheRoundMeshesKeepTheirShapeWithFewerVertices) {
  for (MeshKind kind : {MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Capsule}) {
    std::size_t finer = 0;
    for (int level = 0; level < gl::kDetailLevelCount; ++level) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " level " << level);
      const MeshData mesh = gl::BuildPrimitiveMesh(kind, level);
      if (level > 0) {
        EXPECT_LT(mesh.positions.size(), finer);
      }
      finer = mesh.positions.size();
      glm::vec3 min(1e9f), max(-1e9f);
      for (const glm::vec3& p : mesh.positions) {
        min = glm::min(min, p);
        max = glm::max(max, p);
        if (kind == MeshKind::Sphere) {
          ASSERT_NEAR(glm::length(p), 0.5f, 1e-4f);
        }
      }
      EXPECT_NEAR(glm::distance(max, PrimitiveBounds(kind).Max()), 0, 1e-4f);
      EXPECT_NEAR(glm::distance(min, PrimitiveBounds(kind).Min()), 0, 1e-4f);
      for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                        c = mesh.positions[mesh.indices[t + 2]];
        const glm::vec3 cross = glm::cross(b - a, c - a);
        if (glm::length(cross) > 1e-9f) {
          ASSERT_GT(glm::dot(cross, a + b + c), 0) << "triangle " << t / 3;
        }
      }
    }
  }
}

class CullingTest : public HeadlessRenderTest {};

// The default camera sees x within about +-3.25 at the origin's depth (270 x 480, 60 degrees).
TEST_F(CullingTest, RenderersWhollyOutsideTheViewAreCountedButNotDrawn) {
  AddCamera({0, 0, 0, 1});
  AddMesh(MeshKind::Sphere, {0, 0, 0}, {1, 0, 0, 1});
  AddMesh(MeshKind::Sphere, {20, 0, 0}, {0, 1, 0, 1});
  AddMesh(MeshKind::Box, {0, 0, -20}, {0, 1, 0, 1});  // behind the camera
  // Its centre lies beyond the right edge, its left side within it.
  AddMesh(MeshKind::Sphere, {3.6f, 0, 0}, {0, 0, 1, 1});
  Render("culling");
  const RenderStats& stats = View().Renderer().Stats();
  EXPECT_EQ(stats.litInstances, 4);
  EXPECT_EQ(stats.culledInstances, 2);
  EXPECT_GT(CountNear({{kWidth - 8, kHeight / 2 - 10}, {8, 20}}, {0, 0, 1}, 0.6f), 20);
  EXPECT_GT(CountNear({{kWidth / 2 - 10, kHeight / 2 - 10}, {20, 20}}, {1, 0, 0}, 0.6f), 100);
}

TEST_F(CullingTest, SceneTextOutsideTheViewAddsNoGlyphs) {
  AddCamera();
  auto label = [&](glm::vec3 position, const char* text) {
    SceneObject* object = World().Create("Label");
    object->transform().SetPosition(position);
    object->AddComponent<TextLabel>([text](TextLabel& l) {
      l.SetText(text);
      l.fontSize = 1;
    });
  };
  label({0, 0, 0}, "A");
  label({30, 0, 0}, "BB");     // beside the view
  label({0, 0, -30}, "CCCC");  // behind the camera
  Render("culled_text");
  EXPECT_EQ(View().Renderer().Stats().textGlyphs, 1);
}

class BallDetailTest : public HeadlessRenderTest, public testing::WithParamInterface<float> {};

// An unlit white ball on black covers the disc the true sphere would, at sizes that pick
// different levels: within the band of half a pixel around its edge.
TEST_P(BallDetailTest, ASmallBallAtACoarserLevelCoversTheDiscOfTheTrueSphere) {
  const float scale = GetParam();
  material_->unlit = true;
  World().App().qualityLevel = 0;  // no post-processing to spread the white
  AddCamera({0, 0, 0, 1});
  AddMesh(MeshKind::Sphere, {0, 0, 0}, {1, 1, 1, 1}, scale);
  Render("ball_detail");
  // The silhouette of a ball of radius R seen from d: tan(asin(R / d)) of the focal length.
  const float focalPixels = static_cast<float>(kHeight) * 0.5f / std::tan(std::numbers::pi_v<float> / 6);
  const float sine = 0.5f * scale / 10.0f;
  const float radius = focalPixels * sine / std::sqrt(1 - sine * sine);
  const float disc = std::numbers::pi_v<float> * radius * radius;
  const auto covered = static_cast<float>(CountNear(WholePicture(), {1, 1, 1}, 0.5f));
  EXPECT_NEAR(covered, disc, std::numbers::pi_v<float> * radius + 4);
}

// 6, 21 and 83 pixels across: three different levels.
INSTANTIATE_TEST_SUITE_P(Sizes, BallDetailTest, testing::Values(0.3f, 1.0f, 4.0f));

// A thin cylinder far off: drawn as a strip facing the camera when it is a round rod, as its
// coarsest mesh when its cross-section is not round or it is shorter than wide; either way it
// covers the band the true cylinder would.
struct ThinCylinder {
  const char* name;
  float depthScale;  // of its z scale to its x scale
  float halfLength;
  int rods;
};

void PrintTo(const ThinCylinder& c, std::ostream* out) { *out << c.name; }

class ThinCylinderTest : public HeadlessRenderTest, public testing::WithParamInterface<ThinCylinder> {};

TEST_P(ThinCylinderTest, CoversTheBandOfTheTrueCylinder) {
  const ThinCylinder c = GetParam();
  material_->unlit = true;
  World().App().qualityLevel = 0;  // one sample a pixel, no post-processing
  AddCamera({0, 0, 0, 1});
  constexpr float kWidth = 0.03f;  // about 1.25 pixels wide
  MeshRenderer* rod = AddMesh(MeshKind::Cylinder, {0, 0, 0}, {1, 1, 1, 1});
  rod->transform().SetLocalScale({kWidth, c.halfLength, kWidth * c.depthScale});
  rod->transform().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
  Render(std::string("thin_cylinder_") + c.name);
  EXPECT_EQ(View().Renderer().Stats().solvedRods, c.rods);
  const float pixelsPerUnit =
      static_cast<float>(kHeight) * 0.5f / std::tan(std::numbers::pi_v<float> / 6) / 10;
  const float band = 2 * c.halfLength * kWidth * pixelsPerUnit * pixelsPerUnit;
  const auto covered = static_cast<float>(CountNear(WholePicture(), {1, 1, 1}, 0.5f));
  EXPECT_NEAR(covered, band, 0.25f * band + 4);
}

// 125 pixels long, and a short one half as long as wide.
const ThinCylinder kThinCylinders[] = {
    {"round", 1, 1.5f, 1}, {"oval", 0.9f, 1.5f, 0}, {"short", 1, 0.0075f, 0}};

std::string CaseName(const testing::TestParamInfo<ThinCylinder>& c) { return c.param.name; }
INSTANTIATE_TEST_SUITE_P(Cases, ThinCylinderTest, testing::ValuesIn(kThinCylinders), CaseName);

}  // namespace
}  // namespace opengl_test
