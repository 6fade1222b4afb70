/*
 * Renders small scenes off screen and judges the pictures by a few pixels or by colour counts
 * instead of stored reference images. A test adds a camera and objects, calls Render with a
 * picture name, and then reads the result through PixelAt and CountNear. Those readers take no
 * picture argument, so they have to follow the Render they are meant to judge. Where a place
 * matters, the camera's WorldToScreenPoint turns the object's world position into the pixel to
 * look at. Thresholds are loose because shading and smoothed edges change exact values.
 */
#include "platform/canvas/text_label.h"
#include "platform/core/debug_draw.h"
#include "platform/render/line_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tube_renderer.h"
#include "tests/platform/opengl/headless_fixture.h"

using namespace platform;

namespace opengl_test {
namespace {

class ScenePictureTest : public HeadlessRenderTest {};

// Red is compared with the other channels as well as with a floor, so the check holds however
// brightly the sphere is lit. The pixel near the corner must still show the dark background, which
// a sphere filling the picture would fail.
TEST_F(ScenePictureTest, ARedSphereShowsWhereTheCameraProjectsIt) {
  Camera* camera = AddCamera();
  AddMesh(MeshKind::Sphere, {1, 2, 0}, {0.9f, 0.1f, 0.1f, 1}, 2);
  Render("red_sphere");
  const glm::vec3 centre = camera->WorldToScreenPoint({1, 2, 0});
  const glm::vec3 inside = PixelAt(centre);
  EXPECT_GT(inside.r, 0.4f);
  EXPECT_GT(inside.r, inside.g * 2);
  EXPECT_GT(inside.r, inside.b * 2);
  const glm::vec3 far = PixelAt({10, 10});
  EXPECT_NEAR(far.r, 0.1f, 0.03f);
  EXPECT_NEAR(far.g, 0.1f, 0.03f);
}

TEST_F(ScenePictureTest, GlossySphereHasAHighlightBrighterThanItsBody) {
  AddCamera();
  material_->smoothness = 0.9f;
  AddMesh(MeshKind::Sphere, {0, 0, 0}, {0.2f, 0.4f, 0.9f, 1}, 5);
  World().App().qualityLevel = 3;
  const RgbaImage& picture = Render("glossy_sphere");
  float brightest = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const glm::vec3 p = PixelAt({x, y});
      // A pixel counts by its weakest channel, so only a nearly white one scores high: the plain
      // body colour (0.2, 0.4, 0.9) would count as 0.2 despite its strong blue.
      brightest = std::max(brightest, std::min({p.r, p.g, p.b}));
    }
  // Somewhere on the blue ball even the red channel is near white: the highlight.
  EXPECT_GT(brightest, 0.85f);
}

TEST_F(ScenePictureTest, WorldTextStandsAtItsObjectFacingTheCamera) {
  Camera* camera = AddCamera();
  SceneObject* title = World().Create("Title");
  title->transform().SetPosition({0, -2, 0});
  title->AddComponent<TextLabel>([](TextLabel& label) {
    label.SetText("WORLD");
    label.fontSize = 1.5f;
    label.SetColor({1, 0.8f, 0, 1});
  });
  Render("world_text");
  const glm::vec2 centre = glm::vec2(camera->WorldToScreenPoint({0, -2, 0}));
  // A position and a size: 130 by 45 pixels to each side of the projected centre.
  const Rect around{centre - glm::vec2(130, 45), {260, 90}};
  EXPECT_GT(CountNear(around, {1, 0.8f, 0}, 0.15f), 100);
  // Equal counts mean that no text-coloured pixel lies outside the rectangle, so the label is
  // neither misplaced nor drawn twice.
  EXPECT_EQ(CountNear(WholePicture(), {1, 0.8f, 0}, 0.15f), CountNear(around, {1, 0.8f, 0}, 0.15f));
}

// A label drawn once and then changed must show the change in the next frame, not the quads
// kept from the last one.
struct LabelChange {
  // Becomes part of both the test's name and the picture's name, so it must be unique and hold
  // only letters, digits and underscores.
  const char* name;
  void (*change)(TextLabel& label);
  // `before` is the area where the label stood in the first frame, even if the change moves it. A
  // negative result means that old pixels remain.
  int (*shown)(const ScenePictureTest& test, Rect before);  // pixels of the changed label's colour
  int atLeast, atMost;                                      // of what the first frame showed, in percent
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const LabelChange& c, std::ostream* out) { *out << c.name; }

class ChangedWorldText : public ScenePictureTest, public ::testing::WithParamInterface<LabelChange> {};

constexpr glm::vec3 kYellow{1, 0.8f, 0};

TEST_P(ChangedWorldText, ShowsItsChangeInTheNextFrame) {
  const LabelChange c = GetParam();
  Camera* camera = AddCamera();
  SceneObject* title = World().Create("Title");
  title->transform().SetPosition({0, -2, 0});
  auto* label = title->AddComponent<TextLabel>([](TextLabel& l) {
    l.SetText("WORLD");
    l.fontSize = 1.5f;
    l.SetColor({kYellow, 1});
  });
  Render("world_text_before");
  const glm::vec2 centre = glm::vec2(camera->WorldToScreenPoint({0, -2, 0}));
  const Rect around{centre - glm::vec2(130, 45), {260, 90}};
  const int before = CountNear(around, kYellow, 0.15f);
  // Stops the test here, since with a count of zero the percentage limits below would accept an
  // empty second picture.
  ASSERT_GT(before, 100);
  c.change(*label);
  Render(std::string("world_text_") + c.name);
  const int after = c.shown(*this, around);
  // Multiplying avoids the rounding of an integer division. With 400 pixels before and limits of 1
  // and 35, from 4 to 140 pixels may remain.
  EXPECT_GE(after * 100, before * c.atLeast);
  EXPECT_LE(after * 100, before * c.atMost);
}

int YellowIn(const ScenePictureTest& test, Rect area) { return test.CountNear(area, kYellow, 0.15f); }

// Pixels of `color` anywhere, but none of the old yellow left where the label stood.
template <int R, int G, int B> int OnlyNewColour(const ScenePictureTest& test, Rect area) {
  // The channels come as hundredths in template arguments, so each instance is a plain function
  // that fits the `shown` pointer: <0, 80, 100> gives (0, 0.8, 1). The -1 for leftover yellow lies
  // below every lower limit in the table.
  const glm::vec3 color{R / 100.0f, G / 100.0f, B / 100.0f};
  return YellowIn(test, area) > 0 ? -1 : test.CountNear(test.WholePicture(), color, 0.15f);
}

// The limits follow from the change. Half the font size covers about a quarter of the area, hence
// 10 to 45 percent, while a new colour or place should keep the area, hence 70 to 130. The moved
// label stays yellow, so its check needs the old rectangle empty and then counts the whole
// picture.
const LabelChange kLabelChanges[] = {
    {"text", [](TextLabel& l) { l.SetText("I"); }, YellowIn, 1, 35},
    {"colour",
     [](TextLabel& l) {
       l.SetColor({0, 0.8f, 1, 1});
     },
     OnlyNewColour<0, 80, 100>, 70, 130},
    {"size", [](TextLabel& l) { l.fontSize = 0.75f; }, YellowIn, 10, 45},
    {"moved",
     [](TextLabel& l) {
       l.transform().SetPosition({0, 3, 0});
     },
     OnlyNewColour<100, 80, 0>, 70, 130},
};

std::string CaseName(const ::testing::TestParamInfo<LabelChange>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Cases, ChangedWorldText, ::testing::ValuesIn(kLabelChanges), CaseName);

// An outline draws what four copies of the text in the outline's colour, each offset one way
// and made before the label, would: the same picture, up to rounding.
TEST_F(ScenePictureTest, AnOutlineLooksLikeFourOffsetCopiesBeneathTheText) {
  AddCamera();
  constexpr glm::vec4 kDark{0.1f, 0.05f, 0.3f, 0.85f};
  constexpr float kOffset = 0.06f;
  auto label = [&](glm::vec2 at, glm::vec4 color) {
    SceneObject* object = World().Create("Label");
    object->transform().SetPosition({at, 0});
    object->transform().SetLocalScale({0.7f, 1, 1});  // offsets are in the label's own units
    return object->AddComponent<TextLabel>([&](TextLabel& l) {
      l.SetText("+64");
      l.fontSize = 1.5f;
      l.SetColor(color);
    });
  };
  std::vector<TextLabel*> copies;
  // The copies are placed in world units, so the sideways offset is scaled like the label: 0.06 *
  // 0.7 = 0.042 across, but 0.06 up and down.
  for (glm::vec2 way : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)})
    copies.push_back(label(way * kOffset * glm::vec2(0.7f, 1), kDark));
  copies.push_back(label({0, 0}, {kYellow, 1}));
  const RgbaImage byCopies = Render("outline_by_copies");

  // The copies must be gone before the next Render, or they would show beneath the outlined label
  // and hide a missing outline.
  for (TextLabel* copy : copies) World().DestroyImmediate(copy->sceneObject());
  TextLabel* outlined = label({0, 0}, {kYellow, 1});
  outlined->outline = {kDark, kOffset};
  const RgbaImage inOnePass = Render("outline_in_one_pass");
  // The largest difference of a channel between two pictures, and how many channels differ by
  // more than a rounding.
  auto compare = [](const RgbaImage& a, const RgbaImage& b) {
    int largest = 0, many = 0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) {
      const int d = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
      largest = std::max(largest, d);
      many += d > 2;
    }
    return std::pair(largest, many);
  };
  // compare stops at the end of the shorter picture, so without this a size mismatch could pass as
  // equality.
  ASSERT_EQ(inOnePass.rgba.size(), byCopies.rgba.size());
  EXPECT_LE(compare(inOnePass, byCopies).first, 2);

  outlined->outline.color.a = 0;  // the kept quads follow the outline, and without it it shows
  const RgbaImage plain = Render("outline_taken_off");
  EXPECT_GT(compare(plain, inOnePass).second, 100);
}

TEST_F(ScenePictureTest, LinesTubesAndParticlesAllShow) {
  Camera* camera = AddCamera();
  auto* line = World().Create("Line")->AddComponent<LineRenderer>([](LineRenderer& l) {
    l.SetPositions({{-3, 3, 0}, {3, 3, 0}});
    l.startWidth = l.endWidth = 0.3f;
    l.startColor = l.endColor = {0, 1, 0, 1};
  });
  SceneObject* tube = World().Create("Tube");
  tube->AddComponent<TubeRenderer>([](TubeRenderer& t) {
    t.radius = 0.3f;
    t.SetPoints({{-3, 0, 0}, {3, 0, 0}});
  });
  SceneObject* sparks = World().Create("Sparks");
  sparks->transform().SetPosition({0, -3, 0});
  sparks
      ->AddComponent<ParticleSystem>([](ParticleSystem& p) {
        // With no speed, no steady emission and no shape, the single particle from Emit(1) stays
        // at the object's position, where the pixel is read, and the count of 1 below is exact.
        p.main.startSpeed = 0;
        p.main.startSize = 1;
        p.main.startColor = {1, 0, 1, 1};
        p.emission.rateOverTime = 0;
        p.shape.enabled = false;
      })
      ->Emit(1);
  Render("lines_tubes_particles");
  EXPECT_GT(PixelAt(glm::vec2(camera->WorldToScreenPoint({0, 3, 0}))).g, 0.9f);
  EXPECT_GT(PixelAt(glm::vec2(camera->WorldToScreenPoint({0, 0, 0}))).r, 0.5f);  // a white lit tube
  const glm::vec3 spark = PixelAt(glm::vec2(camera->WorldToScreenPoint({0, -3, 0})));
  EXPECT_GT(spark.r, 0.6f);
  EXPECT_GT(spark.b, 0.6f);
  EXPECT_LT(spark.g, 0.3f);
  EXPECT_EQ(View().Renderer().Stats().particles, 1);
  (void)line;
}

TEST_F(ScenePictureTest, AnOutlineRingsItsObjectAndASpriteShowsItsPixels) {
  Camera* camera = AddCamera();
  MeshRenderer* ball = AddMesh(MeshKind::Sphere, {0, 2, 0}, {0.2f, 0.2f, 0.8f, 1}, 3);
  auto* outline = ball->sceneObject().AddComponent<Outline>();
  outline->SetOutlineWidth(6);
  outline->SetOutlineColor({1, 1, 0, 1});
  auto sprite = std::make_shared<Sprite>();
  sprite->width = sprite->height = 1;
  // One opaque cyan pixel stretched over a 2 by 2 sprite, so its centre must show that colour.
  sprite->rgba = {0, 255, 255, 255};
  SceneObject* sign = World().Create("Sign");
  sign->transform().SetPosition({0, -3, 0});
  sign->AddComponent<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = sprite;
    s.size = {2, 2};
  });
  Render("outline_and_sprite");
  // The ring: yellow just outside the ball's silhouette (radius 1.5 at distance 10), not inside.
  const glm::vec2 centre = glm::vec2(camera->WorldToScreenPoint({0, 2, 0}));
  const float radius = camera->WorldToScreenPoint({1.5f, 2, 0}).x - centre.x;
  // Starts one pixel inside the projected edge and reaches five beyond it, within the outline's
  // width of 6.
  const Rect rim{centre + glm::vec2(radius - 1, -3), {6, 6}};
  EXPECT_GT(CountNear(rim, {1, 1, 0}, 0.2f), 4);
  EXPECT_EQ(CountNear({centre - glm::vec2(10), {20, 20}}, {1, 1, 0}, 0.2f), 0);
  const glm::vec3 cyan = PixelAt(glm::vec2(camera->WorldToScreenPoint({0, -3, 0})));
  EXPECT_LT(cyan.r, 0.1f);
  EXPECT_GT(cyan.g, 0.9f);
  EXPECT_GT(cyan.b, 0.9f);
}

TEST_F(ScenePictureTest, DebugLinesShowOnlyWithTheOverlay) {
  AddCamera();
  // The cube is drawn in both cases, so a count of zero can only come from the overlay being off.
  auto count = [&](bool overlay) {
    View().Renderer().SetDebugOverlay(overlay);
    DebugDraw& draw = World().Get<DebugDraw>();
    draw.SetColor({1, 0, 1, 1});
    draw.WireCube({0, 0, 0}, {4, 4, 4});
    Render(overlay ? "debug_on" : "debug_off");
    return CountNear(WholePicture(), {1, 0, 1}, 0.2f);
  };
  EXPECT_EQ(count(false), 0);
  EXPECT_GT(count(true), 100);
  View().Renderer().SetDebugOverlay(false);
}

}  // namespace
}  // namespace opengl_test
