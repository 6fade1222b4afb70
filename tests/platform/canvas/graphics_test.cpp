/*
 * Exercises what is drawn on a canvas and what the pointer hits. Draw order comes from canvas sort
 * order and then from the hierarchy, and raycasts walk that same order from the top down, so a
 * change of siblings or sort order affects both. Canvas groups feed into this from above,
 * multiplying alpha and letting the pointer through. The remaining tests cover geometry: where an
 * image places its sprite, and the signed distances that describe procedural shapes.
 */
#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/procedural_image.h"
#include "platform/canvas/text_label.h"
#include "tests/platform/canvas/ui_fixture.h"

using namespace platform;
using ui_test::ExpectRect;
using ui_test::UiWorld;

namespace {

Image* AddImage(RectTransform& rect) { return rect.sceneObject().AddComponent<Image>(); }

TEST(CanvasGroupTest, AlphaMultipliesDownTheTree) {
  UiWorld world;
  RectTransform& page = world.Rect("page", {0, 0}, {500, 500});
  RectTransform& panel = world.Rect("panel", &page, {0, 0}, {200, 200});
  RectTransform& icon = world.Rect("icon", &panel, {0, 0}, {50, 50});
  auto* pageGroup = page.sceneObject().AddComponent<CanvasGroup>();
  auto* panelGroup = panel.sceneObject().AddComponent<CanvasGroup>();
  Image* image = AddImage(icon);
  image->SetColor({1, 1, 1, 0.8f});

  pageGroup->SetAlpha(0.5f);
  panelGroup->SetAlpha(0.5f);
  // Both groups and the image's own colour multiply: 0.5 * 0.5 * 0.8 = 0.2. Ignoring parents below
  // drops the page's factor and leaves 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.2f);

  panelGroup->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.4f);
  // The result stays 0.4, but now the factor of 0.5 comes from the page. Raising the page to 1
  // below tells the cases apart: 0.8 is possible only if the panel no longer counts.
  panelGroup->SetEnabled(false);  // a disabled group applies nothing; the page's applies again
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.4f);
  pageGroup->SetAlpha(7);  // clamped
  EXPECT_FLOAT_EQ(pageGroup->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.8f);
}

TEST(GraphicRaycasterTest, TopmostTargetUnderThePointer) {
  UiWorld world;
  RectTransform& back = world.Rect("back", {0, 0}, {400, 400});
  RectTransform& front = world.Rect("front", {0, 0}, {200, 200});  // a later sibling: on top
  // Covers 125 to 175 on both axes, outside the front image, which ends at 100. The point (150,
  // 150) therefore tests a child against its own parent.
  RectTransform& child = world.Rect("child", &back, {150, 150}, {50, 50});
  Image* backImage = AddImage(back);
  Image* frontImage = AddImage(front);
  Image* childImage = AddImage(child);

  EXPECT_EQ(RaycastTopmost(world, world.At({0, 0})), frontImage);
  EXPECT_EQ(RaycastTopmost(world, world.At({150, 150})), childImage);
  EXPECT_EQ(RaycastTopmost(world, world.At({-150, 0})), backImage);
  EXPECT_EQ(RaycastTopmost(world, world.At({300, 0})), nullptr);
  // Hits are listed from the top down, the reverse of draw order.
  EXPECT_EQ(RaycastAll(world, world.At({0, 0})), (std::vector<Graphic*>{frontImage, backImage}));

  // What the pointer passes through: not a target, disabled, inactive, under a see-through group.
  const std::function<void(bool)> ways[] = {
      [&](bool on) { frontImage->raycastTarget = !on; },
      [&](bool on) { frontImage->SetEnabled(!on); },
      [&](bool on) { front.sceneObject().SetActive(!on); },
      [&](bool on) {
        auto* group = front.sceneObject().GetComponent<CanvasGroup>();
        // The group is added on the first call and found again on the second, so switching back
        // changes the same group instead of adding another.
        if (!group) group = front.sceneObject().AddComponent<CanvasGroup>();
        group->blocksRaycasts = !on;
      },
  };
  for (std::size_t i = 0; i < std::size(ways); ++i) {
    ways[i](true);
    EXPECT_EQ(RaycastTopmost(world, world.At({0, 0})), backImage) << "way " << i;
    // Each way is undone and checked before the next, so a later failure cannot come from an
    // earlier way still being in force.
    ways[i](false);
    EXPECT_EQ(RaycastTopmost(world, world.At({0, 0})), frontImage) << "way " << i;
  }

  // A transparent target still takes the pointer (a full-screen catcher is one).
  frontImage->SetColor({1, 1, 1, 0});
  EXPECT_EQ(RaycastTopmost(world, world.At({0, 0})), frontImage);
}

TEST(GraphicRaycasterTest, HigherSortOrderCanvasIsOnTopWhateverTheCreationOrder) {
  UiWorld world;  // its canvas has sort order 0
  Canvas* overlay = world.MakeCanvas("overlay", 5);
  Canvas* below = world.MakeCanvas("below", -1);
  Image* onMain = AddImage(world.Rect("main", {0, 0}, {100, 100}));
  Image* onOverlay = AddImage(world.Rect("o", &overlay->transform(), {0, 0}, {100, 100}));
  // Reaches 150 from the centre while the main image reaches 50, so the point (120, 0) belongs to
  // this canvas alone even though it lies at the bottom.
  Image* onBelow = AddImage(world.Rect("b", &below->transform(), {0, 0}, {300, 300}));

  EXPECT_EQ(RaycastTopmost(world, world.At({0, 0})), onOverlay);
  EXPECT_EQ(RaycastTopmost(world, world.At({120, 0})), onBelow);
  EXPECT_EQ(GraphicsInDrawOrder(world), (std::vector<Graphic*>{onBelow, onMain, onOverlay}));

  // Disabling the canvas component is enough to take its graphics out of raycasting; the image and
  // its object stay enabled.
  overlay->SetEnabled(false);
  EXPECT_EQ(RaycastTopmost(world, world.At({0, 0})), onMain);
}

TEST(GraphicTest, DrawOrderIsHierarchyOrderAndFollowsSiblingChanges) {
  UiWorld world;
  RectTransform& a = world.Rect("a", {0, 0}, {10, 10});
  RectTransform& a1 = world.Rect("a1", &a, {0, 0}, {10, 10});
  RectTransform& b = world.Rect("b", {0, 0}, {10, 10});
  Image* ia = AddImage(a);
  Image* ia1 = AddImage(a1);
  auto* tb = b.sceneObject().AddComponent<TextLabel>();
  // A parent comes before its children and a subtree before the next sibling, whatever the type of
  // graphic. Later entries are drawn over earlier ones, so moving b to the front of the siblings
  // puts it behind everything else.
  EXPECT_EQ(GraphicsInDrawOrder(*world.canvas), (std::vector<Graphic*>{ia, ia1, tb}));
  b.SetAsFirstSibling();
  EXPECT_EQ(GraphicsInDrawOrder(*world.canvas), (std::vector<Graphic*>{tb, ia, ia1}));

  // A label can live outside any canvas. Both its canvas and its rect transform are then null,
  // which code handling graphics has to allow for.
  auto* worldText = world.Create("label in the scene")->AddComponent<TextLabel>();
  EXPECT_EQ(worldText->canvas(), nullptr);
  EXPECT_EQ(worldText->rectTransform(), nullptr);
  EXPECT_EQ(tb->canvas(), world.canvas);
}

TEST(ImageTest, PreserveAspectFitsTheSpriteAndFillIsClamped) {
  UiWorld world;
  RectTransform& rect = world.Rect("r", {0, 0}, {200, 100});
  Image* image = AddImage(rect);
  auto sprite = std::make_shared<Sprite>();
  sprite->width = 50;
  sprite->height = 100;  // tall: fits the height
  image->sprite = sprite;

  ExpectRect(image->DrawRect(), {-100, -50}, {200, 100});
  image->preserveAspect = true;
  // The scale is the smaller of 200 / 50 and 100 / 100, so the sprite stays 50 x 100 and is
  // centred, leaving 75 units free on either side.
  ExpectRect(image->DrawRect(), {-25, -50}, {50, 100});

  // Unlike the aspect setting, which affects only the drawn area, this resizes the rect transform
  // itself to the sprite's size.
  image->SetNativeSize();
  ui_test::ExpectNear(rect.Size(), {50, 100});

  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
  image->SetFillAmount(-0.5f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
}

TEST(ProceduralImageTest, ShapesAsSignedDistances) {
  struct Case {
    ProceduralShape shape;
    glm::vec2 point;
    float expected;
  };
  // A 200 x 100 rectangle, corner radius 20, ring 10 thick.
  const Case cases[] = {
      {ProceduralShape::RoundedRectangle, {0, 0}, -50},
      {ProceduralShape::RoundedRectangle, {100, 0}, 0},                          // on a straight edge
      {ProceduralShape::RoundedRectangle, {99, 49}, 19 * std::sqrt(2.0f) - 20},  // outside the rounded corner
      {ProceduralShape::Circle, {0, 0}, -50},  // the largest circle that fits
      {ProceduralShape::Circle, {60, 0}, 10},
      {ProceduralShape::Ring, {0, 0}, 40},  // the hole
      {ProceduralShape::Ring, {45, 0}, -5},
      {ProceduralShape::Ring, {0, 55}, 5},
  };
  // Distances are negative inside, 0 on the edge and positive outside. For the corner case the
  // arc's centre is (80, 30), so (99, 49) is 19 * sqrt(2), about 26.9, away and lies 6.9 outside
  // the radius of 20, though still within the plain rectangle. The ring spans radii 40 to 50: its
  // centre is 40 from the inner edge, and radius 45 is 5 deep in the band.
  for (const Case& c : cases) {
    const float d = ProceduralSignedDistance(c.shape, {200, 100}, 20, 10, c.point);
    EXPECT_NEAR(d, c.expected, 1e-4f) << static_cast<int>(c.shape) << " at " << c.point.x << "," << c.point.y;
  }
  // The radius cannot exceed half the shorter side: a 100-radius rectangle of 200 x 100 is a pill.
  EXPECT_NEAR(ProceduralSignedDistance(ProceduralShape::RoundedRectangle, {200, 100}, 100, 0, {100, 0}), 0,
              1e-4f);
}

}  // namespace
