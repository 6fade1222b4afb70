// The clack's floating "+ $" amount: every clack adds an item with the toy's amount to the game
// screen's HUD area, at the clack point mapped to the canvas.
#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "tests/game/screen_fixture.h"

namespace {

using screen_fixture::kHudTime;
using screen_fixture::ScreenTest;
using screen_fixture::ScreenWorld;
using toy_fixture::kNoToy;
using toy_fixture::ToyOptions;

class ClackHudTest : public ScreenTest {
 protected:
  ClackHudTest() : ScreenTest(ToyOptions{{0, kNoToy, 3, kNoToy}, false}) {}

  std::vector<clackworks::UIHudItem*> Items() { return ScreenWorld::HudItems(*screen.hud); }

  // Steps frames until the money changes (at most `limit` frames); false if it never does.
  bool StepUntilClack(int limit = 120) {
    const int before = Money();
    for (int i = 0; i < limit; ++i) {
      world.Frames(1);
      if (Money() != before) return true;
    }
    return false;
  }

  // Where the HUD item of a clack of the toy in slot i stands: the clack point below (or above)
  // the pivot by lineLengthMax + collideOffset, as x and y on the plane z = 0.
  glm::vec2 CanvasPointOfClack(int slot, float side) {
    const glm::vec3 pivot = toys.row.Slot(slot).transform().Position();
    const glm::vec3 point = pivot + glm::vec3(0, side * 2.4f, 0);
    return clackworks::UIGame::WorldToCanvas(glm::vec3(point.x, point.y, 0));
  }
  static glm::vec2 At(const clackworks::UIHudItem& item) {
    return platform::RectTransformOf(item.sceneObject())->AnchoredPosition();
  }
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.05f);
  EXPECT_NEAR(actual.y, expected.y, 0.05f);
}

TEST_F(ClackHudTest, EachClackShowsItsAmountAtTheClackPoint) {
  ASSERT_TRUE(StepUntilClack());  // no random phases: both toys clack in the same frame

  std::vector<clackworks::UIHudItem*> items = Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->Point(), 2);
  EXPECT_EQ(items[0]->text->Text(), "+ $2");
  ExpectNear(At(*items[0]), CanvasPointOfClack(0, -1));
  EXPECT_EQ(items[1]->Point(), 16);
  EXPECT_EQ(items[1]->text->Text(), "+ $16");
  ExpectNear(At(*items[1]), CanvasPointOfClack(2, -1));
  EXPECT_EQ(screen.moneyText->Text(), "18");

  // The items fade out and go; the next clack brings new ones.
  world.Seconds(kHudTime + 0.1);
  EXPECT_TRUE(Items().empty());
  ASSERT_TRUE(StepUntilClack());
  EXPECT_EQ(Items().size(), 2u);
}

TEST_F(ClackHudTest, AnAcceleratedToyShowsTheClackAboveItsPivotToo) {
  world.TapWidget(*screen.speedUp);
  // Past the clacks below, the first one above (the hanger bobs, so the point is taken in the
  // frame of the clack).
  bool seen = false;
  for (int i = 0; i < 180 && !seen; ++i) {
    world.Frames(1);
    for (auto* item : Items())
      if (item->Point() == 2 && glm::distance(At(*item), CanvasPointOfClack(0, 1)) < 0.05f) seen = true;
  }
  EXPECT_TRUE(seen);
}

TEST_F(ClackHudTest, AScreenWithoutAHudAreaStillEarns) {
  screen.screen->areaHud = nullptr;
  ASSERT_TRUE(StepUntilClack());
  EXPECT_EQ(Money(), 18);
  EXPECT_TRUE(Items().empty());
}

}  // namespace
