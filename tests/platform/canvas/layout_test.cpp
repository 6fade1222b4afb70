/*
 * Builds a row of three fixed-size children under a horizontal layout group and checks where their
 * left edges land as padding, spacing, alignment, scale and expansion change. The group's settings
 * are plain fields, so the tests write them and then force a rebuild or step a frame before
 * reading positions. Expected values are in canvas units from the canvas centre.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/canvas/horizontal_layout_group.h"
#include "platform/canvas/layout_rebuilder.h"
#include "tests/platform/canvas/ui_fixture.h"

using namespace platform;
using ui_test::ExpectNear;
using ui_test::ExpectRect;
using ui_test::UiWorld;

namespace {

// A 400 x 100 row at the canvas centre (x from -200 to 200) with children 100, 50 and 80 wide.
struct Row {
  explicit Row(UiWorld& world) : rect(world.Rect("row", {0, 0}, {400, 100})) {
    group = rect.sceneObject().AddComponent<HorizontalLayoutGroup>();
    for (const float width : {100.0f, 50.0f, 80.0f})
      children.push_back(&world.Rect("child", &rect, {0, 0}, {width, 40}));
  }
  // Reads all three children, active or not, so the test that deactivates one checks the other two
  // individually instead.
  std::vector<float> Lefts() const {
    std::vector<float> lefts;
    for (const RectTransform* child : children) lefts.push_back(child->CanvasRect().position.x);
    return lefts;
  }
  void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(rect); }

  RectTransform& rect;
  HorizontalLayoutGroup* group = nullptr;
  std::vector<RectTransform*> children;
};

void ExpectLefts(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "child " << i;
}

TEST(HorizontalLayoutGroupTest, PlacesActiveChildrenLeftToRightByAlignment) {
  UiWorld world;
  Row row(world);
  // The order is left, right, top, bottom: the first child starts at -200 + 20 = -180, the next at
  // -180 + 100 + 10 = -70.
  row.group->padding = {20, 10, 5, 0};
  row.group->spacing = 10;
  row.Rebuild();
  ExpectLefts(row.Lefts(), {-180, -70, -10});
  EXPECT_NEAR(row.children[0]->CanvasRect().Max().y, 45, 1e-3f);  // top-aligned under the padding

  row.group->childAlignment = Alignment::MiddleCenter;  // 250 used of 370: 60 each side
  row.Rebuild();
  ExpectLefts(row.Lefts(), {-120, -10, 50});
  EXPECT_NEAR(row.children[0]->CanvasRect().Center().y, -2.5f, 1e-3f);

  row.children[1]->sceneObject().SetActive(false);  // skipped: the others close up
  row.Rebuild();
  // Only one gap remains, so 100 + 10 + 80 = 190 of 370 is used and 90 is left on each side.
  EXPECT_NEAR(row.children[0]->CanvasRect().position.x, -90, 1e-3f);
  EXPECT_NEAR(row.children[2]->CanvasRect().position.x, 20, 1e-3f);

  row.group->reverseArrangement = true;
  row.Rebuild();
  EXPECT_NEAR(row.children[2]->CanvasRect().position.x, -90, 1e-3f);
}

TEST(HorizontalLayoutGroupTest, AGrowingChildPushesTheOthersAsideEachFrame) {
  UiWorld world;
  Row row(world);
  world.Frames(1);  // laid out after the frame's updates
  ExpectLefts(row.Lefts(), {-200, -100, -50});

  row.children[0]->SetLocalScale({1.5f, 1.5f, 1});
  world.Frames(1);
  // By default scale counts, giving the first child a slot of 150, so both later ones move right
  // by 50.
  ExpectLefts(row.Lefts(), {-200, -50, 0});
  row.group->childScaleWidth = false;  // scale ignored: slots stay as the sizes say
  row.Rebuild();
  ExpectLefts(row.Lefts(), {-200 - 25, -100, -50});  // the scaled child grows about its centre
}

TEST(HorizontalLayoutGroupTest, ForceExpandSharesTheFreeWidth) {
  UiWorld world;
  Row row(world);
  row.group->childForceExpandWidth = true;  // 170 free: every slot grows by 170 / 3
  row.Rebuild();
  const float share = 170.0f / 3;
  ExpectLefts(row.Lefts(), {-200, -100 + share, -50 + 2 * share});
  // Width control is still off, so the child keeps its size and only its slot is wider.
  ExpectNear(row.children[1]->Size(), {50, 40});

  row.group->childControlWidth = true;
  row.group->childControlHeight = true;
  row.group->childForceExpandHeight = true;
  row.Rebuild();
  ExpectNear(row.children[1]->Size(), {50 + share, 100});
  // The last slot ends at -50 + 170 + 80 = 200, the row's right edge, so the free width is used up
  // exactly.
  ExpectRect(row.children[2]->CanvasRect(), {-50 + 2 * share, -50}, {80 + share, 100});
}

}  // namespace
