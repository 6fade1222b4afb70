// The game screen: its buttons reach the game through the event names (buy, speed up, options
// open and close), and world points and boxes map to canvas points from the screen's centre.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/facades.h"
#include "platform/render/camera.h"
#include "tests/game/screen_fixture.h"

namespace {

using screen_fixture::ScreenTest;

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 0.05f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of (" << actual.x << ", " << actual.y << ")";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of (" << actual.x << ", " << actual.y << ")";
}

class UIGameTest : public ScreenTest {
 protected:
  UIGameTest() { world.assets.playerData->money = 100; }
};

TEST_F(UIGameTest, StoresItsInstanceAtCreationAndIgnoresEventsOnceGone) {
  EXPECT_EQ(clackworks::UIGame::instance, screen.screen.get());
  world.Frames(1);

  platform::DestroyImmediate(screen.screen->sceneObject());
  EXPECT_FALSE(clackworks::UIGame::instance);
  world.Bus().Raise(clackworks::Events::ADD_LATOITEM);
  world.Bus().Raise(clackworks::Events::MONEY_CHANGED);
  EXPECT_EQ(Money(), 100);
}

TEST_F(UIGameTest, TappingBuyBuysAToyAndTheCounterFollows) {
  world.Seconds(0.5);  // the start-up money has reached the counter
  ASSERT_EQ(screen.moneyText->Text(), "100");

  world.TapWidget(*screen.buy);

  EXPECT_EQ(Money(), 80);
  ASSERT_TRUE(scene.cells[0]->hasLato);  // the first free cell got a level-0 toy
  EXPECT_EQ(scene.cells[0]->GetItemLevel(), 0);
  EXPECT_FALSE(scene.cells[1]->hasLato);
  EXPECT_EQ(screen.moneyText->Text(), "80");
  EXPECT_EQ(screen.money->Count(), 80);
  EXPECT_LT(CounterScale(), 1.0f);  // the down tween
}

TEST_F(UIGameTest, TappingSpeedUpAcceleratesTheUnlockedRows) {
  world.Frames(1);
  world.TapWidget(*screen.speedUp);

  for (auto& hanger : toys.row.hangers) EXPECT_TRUE(hanger->Accelerated());
  for (auto& hanger : toys.locked.hangers) EXPECT_FALSE(hanger->Accelerated());
  EXPECT_EQ(Money(), 100);
}

TEST_F(UIGameTest, OptionsButtonsSwitchBetweenTheGamePageAndTheOptionsPage) {
  world.Frames(1);
  world.TapWidget(*screen.options);
  world.Seconds(0.5);

  EXPECT_TRUE(screen.pageOptions->State());
  EXPECT_TRUE(screen.pageOptions->sceneObject().ActiveSelf());
  EXPECT_FALSE(screen.pageGame->State());
  EXPECT_FALSE(screen.pageGame->sceneObject().ActiveSelf());

  // A second open (the pages decide what a repeat does) keeps the options shown.
  world.Bus().Raise(clackworks::Events::UI_OPTIONS_OPEN);
  world.Seconds(0.5);
  EXPECT_TRUE(screen.pageOptions->State());
  EXPECT_FALSE(screen.pageGame->sceneObject().ActiveSelf());

  world.TapWidget(*screen.close);
  world.Seconds(0.5);

  EXPECT_TRUE(screen.pageGame->State());
  EXPECT_TRUE(screen.pageGame->sceneObject().ActiveSelf());
  EXPECT_FALSE(screen.pageOptions->State());
  EXPECT_FALSE(screen.pageOptions->sceneObject().ActiveSelf());

  // Back on the game page its buttons work again.
  world.TapWidget(*screen.buy);
  EXPECT_EQ(Money(), 80);
}

// ---- World to canvas

struct PointCase {
  const char* name;
  glm::ivec2 screenSize;
  glm::vec2 viewport;  // where the world point appears in the camera's view
  glm::vec2 expected;  // canvas point from the screen's centre
};
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class WorldToCanvasTest : public ScreenTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(WorldToCanvasTest, MapsTheViewportPositionOntoTheScreenRectangle) {
  const PointCase& c = GetParam();
  platform::Screen::SetSize(c.screenSize.x, c.screenSize.y);
  world.Frames(1);

  // A point on the board plane, 47 units in front of the camera.
  const glm::vec3 point = scene.camera->ViewportToWorldPoint({c.viewport, 47});
  ExpectNear(clackworks::UIGame::WorldToCanvas(point), c.expected);
  // Depth does not matter, only where the point appears.
  const glm::vec3 far = scene.camera->ViewportToWorldPoint({c.viewport, 120});
  ExpectNear(clackworks::UIGame::WorldToCanvas(far), c.expected);
}

// A 1920 x 1080 window keeps the canvas 1920 units high and widens it to 1920 x 16 / 9.
constexpr float kWideHalfWidth = 1920.0f * 16 / 9 / 2;

INSTANTIATE_TEST_SUITE_P(
    Points, WorldToCanvasTest,
    ::testing::Values(PointCase{"Centre", {1080, 1920}, {0.5f, 0.5f}, {0, 0}},
                      PointCase{"BottomLeft", {1080, 1920}, {0, 0}, {-540, -960}},
                      PointCase{"TopRight", {1080, 1920}, {1, 1}, {540, 960}},
                      PointCase{"Quarter", {1080, 1920}, {0.25f, 0.75f}, {-270, 480}},
                      PointCase{"SmallScreenCorner", {540, 960}, {0, 1}, {-540, 960}},
                      PointCase{"WideScreenCentre", {1920, 1080}, {0.5f, 0.5f}, {0, 0}},
                      PointCase{"WideScreenCorner", {1920, 1080}, {1, 0}, {kWideHalfWidth, -960}}),
    [](const ::testing::TestParamInfo<PointCase>& param) { return std::string(param.param.name); });

class WorldBoxTest : public ScreenTest {};

TEST_F(WorldBoxTest, BoxCoversAllEightCornersOfTheBox) {
  world.Frames(1);
  using clackworks::UIGame;

  // A cube in the middle of the view: its near face (z = -2) looks biggest and sets the rectangle.
  const platform::Rect centred = UIGame::WorldToCanvas(platform::Bounds{{0, 0, 0}, {2, 2, 2}});
  const glm::vec2 nearCorner = UIGame::WorldToCanvas(glm::vec3(2, 2, -2));
  ExpectNear(centred.Min(), -nearCorner);
  ExpectNear(centred.Max(), nearCorner);
  EXPECT_GT(nearCorner.x, UIGame::WorldToCanvas(glm::vec3(2, 2, 2)).x);

  // Right of and above the centre, the left and bottom edges come from the far face and the
  // right and top edges from the near face.
  const platform::Rect offCentre = UIGame::WorldToCanvas(platform::Bounds{{6, 8, 0}, {2, 2, 2}});
  ExpectNear(offCentre.Min(), UIGame::WorldToCanvas(glm::vec3(4, 6, 2)));
  ExpectNear(offCentre.Max(), UIGame::WorldToCanvas(glm::vec3(8, 10, -2)));
}

TEST_F(WorldBoxTest, WithoutAScreenEveryPointMapsToTheCentre) {
  world.Frames(1);
  platform::DestroyImmediate(screen.screen->sceneObject());

  ExpectNear(clackworks::UIGame::WorldToCanvas(glm::vec3(5, 5, 0)), {0, 0});
  const platform::Rect box = clackworks::UIGame::WorldToCanvas(platform::Bounds{{5, 5, 0}, {1, 1, 1}});
  ExpectNear(box.position, {0, 0});
  ExpectNear(box.size, {0, 0});
}

}  // namespace
