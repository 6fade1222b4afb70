// Small opaque balls are drawn as quads whose fragments solve the ball. They must show what the
// sphere mesh would: the same outline, shading and colours, and the depth of a true ball, so
// that what stands inside it stays hidden and what stands before it shows.
#include <cmath>
#include <numbers>

#include "platform/render/outline.h"
#include "tests/platform/opengl/headless_fixture.h"

using namespace platform;

namespace opengl_test {
namespace {

struct BallCase {
  const char* name;
  glm::vec3 position;
  float scale;
  int quality;
};

class SolvedBallLook : public HeadlessRenderTest, public testing::WithParamInterface<BallCase> {};

// The same ball twice: solved, then as its mesh (an outline of no visible width keeps a renderer
// on its mesh). The pictures agree but along the edge and in the highlight.
TEST_P(SolvedBallLook, MatchesTheMeshPicture) {
  const BallCase& c = GetParam();
  World().App().qualityLevel = c.quality;
  AddCamera({0.1f, 0.1f, 0.1f, 1});
  material_->smoothness = 0.8f;
  MeshRenderer* ball = AddMesh(MeshKind::Sphere, c.position, {0.9f, 0.5f, 0.2f, 1}, c.scale);
  const RgbaImage solved = Render(std::string("solved_") + c.name);
  EXPECT_EQ(View().Renderer().Stats().solvedSpheres, 1);

  ball->sceneObject().AddComponent<Outline>([](Outline& o) {
    o.SetOutlineWidth(0.001f);
    o.SetOutlineColor({0.1f, 0.1f, 0.1f, 1});
  });
  const RgbaImage mesh = Render(std::string("mesh_") + c.name);
  EXPECT_EQ(View().Renderer().Stats().solvedSpheres, 0);

  // Alike inside: away from the edge only the highlight, on its interpolated normals, may move.
  auto lit = [](const RgbaImage& picture, int x, int y) { return picture.At(x, y).r > 40; };
  int litMesh = 0, litSolved = 0, differingInside = 0;
  for (int y = 1; y + 1 < mesh.height; ++y)
    for (int x = 1; x + 1 < mesh.width; ++x) {
      litMesh += lit(mesh, x, y);
      litSolved += lit(solved, x, y);
      const glm::ivec3 difference =
          glm::abs(glm::ivec3(glm::ivec4(mesh.At(x, y)) - glm::ivec4(solved.At(x, y))));
      if (std::max({difference.r, difference.g, difference.b}) <= 24) continue;
      bool inside = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          inside = inside && lit(mesh, x + dx, y + dy) && lit(solved, x + dx, y + dy);
      differingInside += inside;
    }
  ASSERT_GT(litMesh, 20);
  EXPECT_LE(differingInside, 4);
  // The same area: the mesh's edge lies up to a third of a pixel inside the true circle.
  const float perimeter = 2 * std::sqrt(std::numbers::pi_v<float> * static_cast<float>(litMesh));
  EXPECT_NEAR(litSolved, litMesh, perimeter / 3 + 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolvedBallLook,
                         testing::Values(BallCase{"centre", {0, 0, 0}, 1.0f, 1},
                                         BallCase{"aside_msaa4", {2.5f, 3.5f, 0}, 1.2f, 2},
                                         BallCase{"small_single_sample", {-1, 1, 3}, 0.4f, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

class SolvedBallDepth : public HeadlessRenderTest {};

// Each pixel of the quad takes the depth of the ball's surface, not of the quad across its
// centre: a box inside the ball's front half is hidden, one before the ball shows.
TEST_F(SolvedBallDepth, HidesWhatIsInsideAndShowsWhatIsBefore) {
  Camera* camera = AddCamera();
  AddMesh(MeshKind::Sphere, {0, 0, 0}, {0.9f, 0.1f, 0.1f, 1});
  const glm::vec3 inside{-0.15f, 0, -0.25f}, before{0.15f, 0, -0.75f};
  AddMesh(MeshKind::Box, inside, {0.1f, 0.9f, 0.1f, 1}, 0.1f);
  AddMesh(MeshKind::Box, before, {0.1f, 0.9f, 0.1f, 1}, 0.1f);
  Render("solved_ball_depth");
  ASSERT_EQ(View().Renderer().Stats().solvedSpheres, 1);
  const glm::vec3 hidden = PixelAt(camera->WorldToScreenPoint(inside));
  EXPECT_GT(hidden.r, hidden.g * 2) << "the box inside the ball shows";
  const glm::vec3 shown = PixelAt(camera->WorldToScreenPoint(before));
  EXPECT_GT(shown.g, shown.r * 2) << "the box before the ball is hidden";
}

}  // namespace
}  // namespace opengl_test
