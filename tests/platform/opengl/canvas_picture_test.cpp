/*
 * Draws canvas elements into an offscreen picture and checks them by reading pixels back. The
 * fixture sets up a camera and a canvas, each test hangs rectangles under the canvas root, and one
 * rendered frame fills the picture. ScreenRect then gives an element's place in pixels, with the
 * origin at the bottom left as the pixel helpers expect. They read the last rendered picture, so
 * Render has to come first.
 */
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/procedural_image.h"
#include "platform/canvas/text_label.h"
#include "tests/platform/opengl/headless_fixture.h"

using namespace platform;

namespace opengl_test {
namespace {

const glm::vec4 kBackground{0.1f, 0.1f, 0.1f, 1};

class CanvasPictureTest : public HeadlessRenderTest {
 protected:
  void SetUp() override {
    // A skip raised in the base returns only from the base call, so the lines after it still run.
    // They touch only the world, and the test body is then left out.
    HeadlessRenderTest::SetUp();
    AddCamera(kBackground);
    canvas_ = AddCanvas();
  }
  Transform& Root() { return canvas_->transform(); }
  TextLabel* AddText(glm::vec2 position, glm::vec2 size, std::string text, glm::vec4 color,
                     float fontSize = 120) {
    RectTransform& rect = AddRect(Root(), position, size);
    return rect.sceneObject().AddComponent<TextLabel>([&](TextLabel& label) {
      label.SetText(std::move(text));
      label.SetColor(color);
      label.fontSize = fontSize;
    });
  }

  Canvas* canvas_ = nullptr;
};

TEST_F(CanvasPictureTest, TextShowsInsideItsRectangleInItsColours) {
  TextLabel* label = AddText({0, 300}, {900, 200}, "Hello <color=#00FF00>green</color>", {1, 0, 0, 1});
  Render("canvas_text");
  const Rect inside = label->rectTransform()->ScreenRect();
  // With the default tolerance of 0.12 a pixel counts only if its red is at least 0.88 and its
  // green and blue at most 0.12, so half-covered glyph edges are left out.
  EXPECT_GT(CountNear(inside, {1, 0, 0}), 40);  // the base colour
  EXPECT_GT(CountNear(inside, {0, 1, 0}), 40);  // the colour tag
  const int everywhere = CountNear(WholePicture(), {1, 0, 0});
  EXPECT_EQ(everywhere, CountNear(inside, {1, 0, 0}));  // nothing red outside the label
}

TEST_F(CanvasPictureTest, ShapesAreFilledInsideAndSoftAtTheEdge) {
  RectTransform& rect = AddRect(Root(), {0, 0}, {600, 600});
  rect.sceneObject().AddComponent<ProceduralImage>([](ProceduralImage& p) {
    p.shape = ProceduralShape::Circle;
    p.SetColor({0, 0, 1, 1});
  });
  Render("canvas_circle");
  const Rect screen = rect.ScreenRect();
  EXPECT_NEAR(PixelAt(screen.Center()).b, 1.0f, 0.02f);
  // A corner of the rectangle is outside the circle.
  EXPECT_NEAR(PixelAt(screen.Min() + glm::vec2(3, 3)).b, 0.1f, 0.03f);
  // Along a radius the edge passes through pixels between the two colours.
  int between = 0;
  for (float x = screen.Center().x; x < screen.Max().x + 2; x += 1) {
    // The row lies about 0.354 of the height above the centre, where a circle's edge runs at 45
    // degrees: with a radius of 75 pixels, about 53 up and 53 to the right.
    const float b = PixelAt({x, screen.Center().y + 0.5f * 0.7071f * screen.size.y}).b;
    if (b > 0.2f && b < 0.9f) ++between;
  }
  EXPECT_GE(between, 1);
  EXPECT_LE(between, 3);
}

TEST_F(CanvasPictureTest, ImagesShowTheirSpriteUprightUnderTheGroupAlpha) {
  auto sprite = std::make_shared<Sprite>();
  sprite->width = 2;
  sprite->height = 2;
  sprite->rgba = {255, 0, 0,   255, 255, 0, 0,   255,   // top row red
                  0,   0, 255, 255, 0,   0, 255, 255};  // bottom row blue
  RectTransform& upright = AddRect(Root(), {-250, 0}, {400, 400});
  upright.sceneObject().AddComponent<Image>([&](Image& image) { image.sprite = sprite; });
  RectTransform& faded = AddRect(Root(), {250, 0}, {400, 400});
  faded.sceneObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  faded.sceneObject().AddComponent<Image>([](Image& image) { image.SetColor({1, 1, 1, 1}); });
  Render("canvas_images");

  const Rect a = upright.ScreenRect();
  // Five pixels in from the edge keeps clear of the middle, where the two rows of the sprite meet.
  EXPECT_GT(PixelAt({a.Center().x, a.Max().y - 5}).r, 0.9f);
  EXPECT_GT(PixelAt({a.Center().x, a.Min().y + 5}).b, 0.9f);
  // White at half opacity over the dark background.
  EXPECT_NEAR(PixelAt(faded.ScreenRect().Center()).g, 0.55f, 0.05f);
}

TEST_F(CanvasPictureTest, AFilledImageShowsOnlyItsFillAmount) {
  RectTransform& rect = AddRect(Root(), {0, 0}, {800, 200});
  auto* image = rect.sceneObject().AddComponent<Image>([](Image& i) {
    i.type = ImageType::Filled;
    i.fillMethod = FillMethod::Horizontal;
    i.SetColor({0, 1, 0, 1});
  });
  image->SetFillAmount(0.25f);
  Render("canvas_fill");
  const Rect screen = rect.ScreenRect();
  // The rectangle is 200 pixels wide and the fill takes the left 50; the samples lie 20 and 100
  // pixels in.
  EXPECT_GT(PixelAt({screen.Min().x + screen.size.x * 0.1f, screen.Center().y}).g, 0.9f);
  EXPECT_LT(PixelAt({screen.Min().x + screen.size.x * 0.5f, screen.Center().y}).g, 0.2f);
}

TEST_F(CanvasPictureTest, TheCanvasCoversTheScene) {
  // The ball lies behind the rectangle's centre, so red there would mean the scene was drawn over
  // the canvas.
  AddMesh(MeshKind::Sphere, {0, 0, 0}, {1, 0, 0, 1}, 3);
  RectTransform& rect = AddRect(Root(), {0, 0}, {200, 200});
  rect.sceneObject().AddComponent<Image>([](Image& i) { i.SetColor({0, 1, 0, 1}); });
  Render("canvas_over_scene");
  const glm::vec3 centre = PixelAt(rect.ScreenRect().Center());
  EXPECT_GT(centre.g, 0.95f);
  EXPECT_LT(centre.r, 0.05f);
}

}  // namespace
}  // namespace opengl_test
