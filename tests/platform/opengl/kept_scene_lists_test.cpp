// The renderer keeps its lists of mesh renderers and world labels while the world's structure
// stays the same, and a tube's uploaded mesh while the tube's mesh stays the same. What changes
// without a change of structure must still show in the next frame, and a list must never
// outlive the world it was found in.
#include <algorithm>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text_label.h"
#include "platform/render/outline.h"
#include "platform/render/tube_renderer.h"
#include "tests/platform/opengl/headless_fixture.h"

using namespace platform;

namespace opengl_test {
namespace {

constexpr glm::vec3 kYellow{1, 0.8f, 0};

TextLabel* AddLabel(platform::World& world, glm::vec3 position, Transform* parent = nullptr) {
  SceneObject* object = world.Create("Label", parent);
  object->transform().SetPosition(position);
  return object->AddComponent<TextLabel>([](TextLabel& l) {
    l.SetText("WORLD");
    l.fontSize = 1.5f;
    l.SetColor({kYellow, 1});
  });
}

struct QuietChange {
  const char* name;
  void (*change)(TextLabel& shown, TextLabel& hidden, CanvasGroup& group);
  bool anyShown;
};

class WorldLabelList : public HeadlessRenderTest, public testing::WithParamInterface<QuietChange> {
 protected:
  // How much the labels brighten the picture's red over the background.
  float Ink() const {
    float ink = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) ink += std::max(PixelAt({x, y}).r - 0.12f, 0.0f);
    return ink;
  }
};

// Each change leaves the structure as it was; one label, faded by a group, is drawn before it.
TEST_P(WorldLabelList, ShowsAChangeThatKeepsTheStructure) {
  const QuietChange& c = GetParam();
  World().App().qualityLevel = 0;  // the background stays the camera's colour
  AddCamera();
  SceneObject* holder = World().Create("Holder");
  auto* group = holder->AddComponent<CanvasGroup>();
  group->SetAlpha(0.25f);
  TextLabel* shown = AddLabel(World(), {0, 0, 0}, &holder->transform());
  TextLabel* hidden = AddLabel(World(), {0, 3, 0});
  hidden->SetEnabled(false);
  Render("label_list_before");
  const float before = Ink();
  ASSERT_GT(before, 50);
  c.change(*shown, *hidden, *group);
  Render(std::string("label_list_") + c.name);
  if (c.anyShown) {
    EXPECT_GT(Ink(), before * 1.5f);
  } else {
    EXPECT_EQ(Ink(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldLabelList,
    testing::Values(
        QuietChange{"object_hidden",
                    [](TextLabel& l, TextLabel&, CanvasGroup&) { l.sceneObject().SetActive(false); }, false},
        QuietChange{"label_disabled", [](TextLabel& l, TextLabel&, CanvasGroup&) { l.SetEnabled(false); },
                    false},
        QuietChange{"group_faded_out", [](TextLabel&, TextLabel&, CanvasGroup& g) { g.SetAlpha(0); }, false},
        // More pixels than before: the label at full strength, or a second one.
        QuietChange{"group_disabled", [](TextLabel&, TextLabel&, CanvasGroup& g) { g.SetEnabled(false); },
                    true},
        QuietChange{"hidden_label_enabled",
                    [](TextLabel&, TextLabel& h, CanvasGroup&) { h.SetEnabled(true); }, true}),
    [](const auto& param) { return std::string(param.param.name); });

struct QuietMeshChange {
  const char* name;
  void (*change)(MeshRenderer& ball, Outline& outline);
  int solved, litBatches;  // what the second frame draws
  bool outlined;
};

class KeptRenderers : public HeadlessRenderTest, public testing::WithParamInterface<QuietMeshChange> {};

// A small ball and a box, the box outlined; each change leaves the structure as it was.
TEST_P(KeptRenderers, DrawAChangeThatKeepsTheStructure) {
  const QuietMeshChange& c = GetParam();
  AddCamera();
  MeshRenderer* ball = AddMesh(MeshKind::Sphere, {-1, 0, 0}, {1, 0, 0, 1}, 0.5f);
  auto* outline =
      AddMesh(MeshKind::Box, {1, 0, 0}, {0, 1, 0, 1}, 0.5f)->sceneObject().AddComponent<Outline>();
  Render("kept_renderers_before");
  ASSERT_EQ(View().Renderer().Stats().solvedSpheres, 1);
  c.change(*ball, *outline);
  Render(std::string("kept_renderers_") + c.name);
  const RenderStats& stats = View().Renderer().Stats();
  EXPECT_EQ(stats.solvedSpheres, c.solved);
  EXPECT_EQ(stats.litBatches, c.litBatches);
  EXPECT_EQ(CountNear(WholePicture(), {1, 1, 1}, 0.2f) > 10, c.outlined);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeptRenderers,
    testing::Values(
        QuietMeshChange{"unchanged", [](MeshRenderer&, Outline&) {}, 1, 2, true},
        QuietMeshChange{"ball_disabled", [](MeshRenderer& b, Outline&) { b.SetEnabled(false); }, 0, 1, true},
        QuietMeshChange{"ball_hidden", [](MeshRenderer& b, Outline&) { b.sceneObject().SetActive(false); }, 0,
                        1, true},
        QuietMeshChange{"ball_made_a_box", [](MeshRenderer& b, Outline&) { b.mesh = MeshKind::Box; }, 0, 1,
                        true},
        QuietMeshChange{"outline_disabled", [](MeshRenderer&, Outline& o) { o.SetEnabled(false); }, 1, 2,
                        false}),
    [](const auto& param) { return std::string(param.param.name); });

// Two worlds built the same way, one after the other on one view: the second world's label and
// ball are drawn where they stand, never the first's from lists kept across them.
TEST(KeptListsAcrossWorlds, ANewWorldBuiltAlikeShowsItsOwnThings) {
  std::string error;
  auto view = HeadlessView::Create(HeadlessRenderTest::kWidth, HeadlessRenderTest::kHeight, &error);
  if (!view) GTEST_SKIP() << "no OpenGL context offscreen: " << error;
  // Pixels near `color` in the upper or the lower half of the picture.
  auto countIn = [&view](glm::vec3 color, bool upper) {
    const RgbaImage picture = view->Read();
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        const glm::vec3 p = glm::vec3(picture.At(x, y)) / 255.0f;
        if (glm::all(glm::lessThan(glm::abs(p - color), glm::vec3(0.15f))) &&
            (y < picture.height / 2) == upper)
          ++count;
      }
    return count;
  };
  const glm::vec3 kBlue{0.2f, 0.4f, 1.0f};
  for (float height : {3.0f, -3.0f}) {
    SCOPED_TRACE(height);
    testing_support::HeadlessWorld world;
    world.App().qualityLevel = 0;
    SceneObject* camera = world.Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    AddLabel(world, {0, height, 0});
    SceneObject* ball = world.Create("Ball");
    ball->transform().SetPosition({0, height * 0.6f, 0});
    ball->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
      r.mesh = MeshKind::Sphere;
      r.material = std::make_shared<Material>();
      r.material->unlit = true;
      r.material->baseColor = glm::vec4(kBlue, 1);
    });
    view->Frame(world);
    EXPECT_GT(countIn(kYellow, height > 0), 100);
    EXPECT_EQ(countIn(kYellow, height < 0), 0);
    EXPECT_GT(countIn(kBlue, height > 0), 100);
    EXPECT_EQ(countIn(kBlue, height < 0), 0);
  }
}

// A tube's mesh is uploaded again only when it changed; the view's tube meshes are handed out in
// drawing order, so a slot may hold another tube's mesh from one frame to the next.
class KeptTubeMeshes : public HeadlessRenderTest {
 protected:
  TubeRenderer* AddTube(float y) {
    return World().Create("Tube")->AddComponent<TubeRenderer>([y](TubeRenderer& t) {
      t.radius = 0.3f;
      t.SetPoints({{-3, y, 0}, {3, y, 0}});
    });
  }
  // Which of the heights 2, 0 and -2 a tube shows at, in the frame just drawn.
  std::vector<float> Shown(const Camera& camera) const {
    std::vector<float> heights;
    for (float y : {2.0f, 0.0f, -2.0f})
      if (PixelAt(glm::vec2(camera.WorldToScreenPoint({0, y, 0}))).r > 0.3f) heights.push_back(y);
    return heights;
  }
};

TEST_F(KeptTubeMeshes, DrawEachTubeAsItNowIs) {
  Camera* camera = AddCamera();
  TubeRenderer* first = AddTube(0);
  Render("kept_tubes_first");
  EXPECT_EQ(Shown(*camera), (std::vector<float>{0}));

  // The first tube gives up its slot to a second one, built as often, and takes it back.
  TubeRenderer* second = AddTube(-2);
  first->SetEnabled(false);
  Render("kept_tubes_second");
  EXPECT_EQ(Shown(*camera), (std::vector<float>{-2}));
  first->SetEnabled(true);
  second->SetEnabled(false);
  Render("kept_tubes_first_again");
  EXPECT_EQ(Shown(*camera), (std::vector<float>{0}));

  first->SetPoints({{-3, 2, 0}, {3, 2, 0}});  // moved: uploaded again
  Render("kept_tubes_moved");
  EXPECT_EQ(Shown(*camera), (std::vector<float>{2}));
  Render("kept_tubes_unchanged");  // unchanged: the kept mesh is drawn
  EXPECT_EQ(Shown(*camera), (std::vector<float>{2}));
}

}  // namespace
}  // namespace opengl_test
