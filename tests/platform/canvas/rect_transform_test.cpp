/*
 * Checks how a rectangle's anchors, pivot, size delta and anchored position turn into local,
 * canvas and screen geometry, and back again. The tests place rectangles through the fixture,
 * change the anchors, pivot, parent or transform, and compare the results with hand-computed
 * positions. Local rectangles are measured from the pivot, canvas ones from the canvas centre, and
 * screen ones in pixels from the bottom-left corner.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/space.h"
#include "tests/platform/canvas/ui_fixture.h"

using namespace platform;
using ui_test::ExpectNear;
using ui_test::ExpectRect;
using ui_test::UiWorld;

namespace {

TEST(RectTransformTest, RectWithOffCentrePivotInCanvasAndScreenUnitsOnAScaledCanvas) {
  UiWorld world({540, 960});  // half the reference: 0.5 pixels a canvas unit
  ASSERT_FLOAT_EQ(world.canvas->ScaleFactor(), 0.5f);
  // Anchored at the canvas's bottom-left corner, pivot at its own bottom-right corner.
  RectTransform& rect = world.Rect("r", &world.canvas->transform(), {300, 50}, {200, 100}, {0, 0});
  // Changing the pivot keeps the anchored position, so the pivot point stays 300 right of and 50
  // above the corner and the body extends 200 to its left.
  rect.SetPivot({1, 0});

  ExpectRect(rect.Rect(), {-200, 0}, {200, 100});
  ExpectRect(rect.CanvasRect(), {-540 + 100, -960 + 50}, {200, 100});
  ExpectRect(rect.ScreenRect(), {50, 25}, {100, 50});
  const auto corners = rect.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  ExpectNear(glm::vec2(corners[0]), {50, 25});
  ExpectNear(glm::vec2(corners[1]), {50, 75});
  ExpectNear(glm::vec2(corners[2]), {150, 75});
  ExpectNear(glm::vec2(corners[3]), {150, 25});
}

TEST(RectTransformTest, StretchedAnchorsFollowTheParentAndSoDoTheirChildren) {
  UiWorld world;
  RectTransform& panel = world.Rect("panel", {0, 0}, {200, 100});
  RectTransform& inset = world.Rect("inset", &panel, {0, 0}, {-20, -20});
  // With anchors at opposite corners the size delta is added to the parent's size: 200 - 20 = 180
  // wide and 100 - 20 = 80 high.
  inset.SetAnchors({0, 0}, {1, 1});
  // A badge pinned to the inset's top-right corner.
  RectTransform& badge = world.Rect("badge", &inset, {0, 0}, {10, 10}, {1, 1});

  ExpectNear(inset.Size(), {180, 80});
  ExpectRect(badge.CanvasRect(), {80, 30}, {10, 10});

  panel.SetSizeDelta({300, 100});
  // The plain transform follows at once, before any layout query.
  ExpectNear(glm::vec2(badge.Position()), world.At({140, 40}));
  ExpectNear(inset.Size(), {280, 80});
  ExpectRect(badge.CanvasRect(), {130, 30}, {10, 10});

  inset.SetSize({100, 50});  // keeps the anchors, changes the size delta
  ExpectNear(inset.SizeDelta(), {-200, -50});
}

TEST(RectTransformTest, MovesThroughTheTransformApiBecomeAnchoredPositions) {
  UiWorld world;
  RectTransform& parent = world.Rect("parent", {100, 0}, {400, 400});
  RectTransform& rect =
      world.Rect("rect", &parent, {0, 0}, {50, 50}, {0, 0});  // pivot at the parent's corner
  ExpectNear(glm::vec2(rect.LocalPosition()), {-200, -200});

  rect.SetLocalPosition({-150, -180, 7});
  ExpectNear(rect.AnchoredPosition(), {50, 20});
  EXPECT_FLOAT_EQ(rect.LocalPosition().z, 7);  // depth is left alone

  const Rect before = rect.ScreenRect();
  rect.SetParent(&world.canvas->transform());  // keeps its place on the screen
  ExpectRect(rect.ScreenRect(), before.position, before.size);
  // The old parent's centre is at x 100, so the pivot lies at (-50, -180) on the canvas; the
  // bottom-left anchors are kept, hence the added half canvas size.
  ExpectNear(rect.AnchoredPosition(), {-50 + 540, -180 + 960});
}

TEST(RectTransformTest, ScreenPointToLocalPointRoundTripsThroughRotationAndScale) {
  UiWorld world({540, 960});
  RectTransform& rect = world.Rect("r", {120, -80}, {200, 100});
  rect.SetPivot({0.25f, 0.75f});
  rect.SetLocalEulerAngles({0, 0, 30});
  rect.SetLocalScale({2, 1.5f, 1});

  // With this pivot x runs from -50 to 150 and y from -75 to 25, so the last two points lie one
  // unit inside opposite corners.
  for (const glm::vec2 local : {glm::vec2(10, -5), glm::vec2(-49, 24), glm::vec2(149, -74)}) {
    const glm::vec2 screen(rect.TransformPoint(glm::vec3(local, 0)));
    glm::vec2 back(0);
    ASSERT_TRUE(ScreenPointToLocalPointInRectangle(rect, screen, back));
    ExpectNear(back, local);
    EXPECT_TRUE(RectangleContainsScreenPoint(rect, screen));
  }
  EXPECT_FALSE(RectangleContainsScreenPoint(rect, glm::vec2(rect.TransformPoint({151, 0, 0}))));

  rect.SetLocalEulerAngles({0, 90, 0});  // seen edge-on
  glm::vec2 untouched(3, 4);
  // The rectangle's plane holds the line of sight, so there is no single hit point, and the output
  // argument must keep its old value.
  EXPECT_FALSE(ScreenPointToLocalPointInRectangle(rect, {270, 480}, untouched));
  ExpectNear(untouched, {3, 4});
}

TEST(RectTransformTest, ACopyLaysItselfOutFromItsAnchoredValues) {
  UiWorld world;
  RectTransform& small = world.Rect("small", {0, 0}, {100, 100});
  RectTransform& large = world.Rect("large", {0, 0}, {600, 600});
  RectTransform& item = world.Rect("item", &small, {10, 20}, {30, 30}, {1, 1});

  SceneObject* copy = world.Instantiate(item.sceneObject(), &large);
  auto& copied = static_cast<RectTransform&>(copy->transform());
  ExpectNear(copied.AnchoredPosition(), {10, 20});
  // Computed from the new parent's corner at (300, 300); the old parent's corner at (50, 50) would
  // have given (30, 40).
  ExpectRect(copied.CanvasRect(), {300 + 10 - 30, 300 + 20 - 30}, {30, 30});
}

}  // namespace
