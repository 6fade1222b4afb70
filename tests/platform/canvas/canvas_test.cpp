/*
 * Checks how a canvas relates screen pixels to its own units. A scale factor is worked out from
 * the screen size and the match mode, the root rectangle is the screen divided by that factor, and
 * point conversion uses the same factor around the canvas centre. Nested canvases and canvases on
 * a plain transform do not take part in this fitting. Screen size is shared state, so a test that
 * changes it steps a frame before it reads the layout.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "tests/platform/canvas/ui_fixture.h"

using namespace platform;
using ui_test::ExpectNear;
using ui_test::ExpectRect;
using ui_test::UiWorld;

namespace {

TEST(CanvasScalingTest, ScaleFactorPerMode) {
  struct Case {
    glm::vec2 screen;
    ScreenMatchMode mode;
    float match;
    float expected;
  };
  // The default reference size is 1080 x 1920. Expand takes the smaller of the two ratios and
  // Shrink the larger: 1920 x 1080 gives 1.78 and 0.5625. Matching blends the ratios as powers, so
  // 2 and 1 at one half give sqrt(2), not 1.5. A zero screen side falls back to 1, which keeps
  // later divisions by the factor valid.
  const Case cases[] = {
      {{1080, 1920}, ScreenMatchMode::Expand, 0.5f, 1.0f},
      {{540, 960}, ScreenMatchMode::Expand, 0.5f, 0.5f},
      {{1080, 2340}, ScreenMatchMode::Expand, 0.5f, 1.0f},     // a taller phone: the width decides
      {{1920, 1080}, ScreenMatchMode::Expand, 0.5f, 0.5625f},  // landscape: the height decides
      {{1920, 1080}, ScreenMatchMode::Shrink, 0.5f, 1920.0f / 1080.0f},
      {{2160, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f},
      {{2160, 1920}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
      {{2160, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
      {{0, 1920}, ScreenMatchMode::Expand, 0.5f, 1.0f},  // no screen yet
  };
  for (const Case& c : cases) {
    CanvasScaling scaling;
    scaling.screenMatchMode = c.mode;
    scaling.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaling.ScaleFactor(c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y;
  }
}

TEST(CanvasTest, RootRectangleIsTheScreenInCanvasUnits) {
  UiWorld world({1080, 2340});
  const auto& root = static_cast<const RectTransform&>(world.canvas->transform());
  ExpectNear(world.canvas->Size(), {1080, 2340});
  // Canvas units have their origin at the centre, hence the negative corner, while the screen
  // rectangle starts at pixel 0, 0.
  ExpectRect(root.Rect(), {-540, -1170}, {1080, 2340});
  ExpectRect(root.ScreenRect(), {0, 0}, {1080, 2340});

  Screen::SetSize(540, 1170);  // the window shrinks: the canvas keeps its units, pixels halve
  world.Frames(1);
  EXPECT_FLOAT_EQ(world.canvas->ScaleFactor(), 0.5f);
  ExpectRect(root.Rect(), {-540, -1170}, {1080, 2340});
  ExpectRect(root.ScreenRect(), {0, 0}, {540, 1170});
}

TEST(CanvasTest, CanvasAndScreenPointsConvertBothWays) {
  UiWorld world({540, 960});
  ExpectNear(world.canvas->CanvasToScreen({0, 0}), {270, 480});
  ExpectNear(world.canvas->CanvasToScreen({-540, -960}), {0, 0});
  // The equal numbers are no identity: at scale 0.5 the pixel lies (270, 480) from the centre,
  // which is (540, 960) in canvas units.
  ExpectNear(world.canvas->ScreenToCanvas({540, 960}), {540, 960});
  ExpectNear(world.canvas->ScreenToCanvas(world.canvas->CanvasToScreen({123, -45})), {123, -45});
}

TEST(CanvasTest, NestedCanvasIsAGroupingOfItsRootCanvas) {
  UiWorld world;
  RectTransform& panel = world.Rect("panel", {0, 0}, {200, 200});
  auto* inner = panel.sceneObject().AddComponent<Canvas>();
  EXPECT_FALSE(inner->IsRootCanvas());
  EXPECT_EQ(RootCanvasOf(panel.sceneObject()), world.canvas);
  ExpectNear(panel.Size(), {200, 200});  // not refitted to the screen
  EXPECT_EQ(RootCanvasesBackToFront(world).size(), 1u);
}

TEST(CanvasTest, CanvasOnAPlainTransformWarnsAndStaysInert) {
  testing_support::HeadlessWorld world;
  ScopedLogCapture log;
  auto* canvas = world.Create("plain")->AddComponent<Canvas>();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(canvas->rectTransform(), nullptr);
  world.Frames(2);  // refreshing every frame does nothing and does not crash
}

}  // namespace
