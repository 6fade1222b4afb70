// The road of a toy from purchase to money: buy it onto the board, drag it with the pointer
// onto a free hanger, tap the row, and watch the clacks raise the money.
#include <gtest/gtest.h>

#include "game/events.h"
#include "tests/game/toy_fixture.h"

namespace {

using toy_fixture::kNoToy;
using toy_fixture::ToyOptions;
using toy_fixture::ToyWorld;

TEST(RoadsTest, BoughtToyDraggedOntoAHangerClacksForMoneyFasterWhenTapped) {
  ToyWorld world;
  world.assets.playerData->money = 20;
  game_fixture::GameScene scene = world.BuildScene();
  toy_fixture::ToyScene toys = world.BuildToys(scene, ToyOptions{{kNoToy, kNoToy, kNoToy, kNoToy}, false});
  world.Frames(1);
  ASSERT_EQ(world.App().Money(), 20);

  scene.gameManager->AddLatoItem();  // the buy button's ADD_LATOITEM
  ASSERT_EQ(world.App().Money(), 0);
  ASSERT_TRUE(scene.cells[0]->hasLato);
  world.Frames(1);

  world.DragObjects(scene.cells[0]->sceneObject(), toys.row.Hanger(1).sceneObject());
  EXPECT_FALSE(scene.cells[0]->hasLato);
  ASSERT_TRUE(toys.row.Shown(1));
  EXPECT_EQ(toys.row.Slot(1).Level(), 0);

  auto moneyEvents = world.CountEvents(clackworks::Events::MONEY_CHANGED);
  world.Seconds(3);
  const int normal = world.App().Money();
  EXPECT_GE(normal, 4);  // two or three clacks of 2
  EXPECT_LE(normal, 6);
  EXPECT_EQ(*moneyEvents, normal / 2);

  // Tap the row until its timer is full, then keep it topped up for three seconds.
  const glm::vec2 row = world.ScreenPoint(toys.row.Hanger(0).sceneObject());
  for (int i = 0; i < 5; ++i) world.Tap(row);
  ASSERT_TRUE(toys.row.Slot(1).Accelerated());
  for (int i = 0; i < 6; ++i) {
    world.Seconds(0.5);
    world.Tap(row);
  }
  const int accelerated = world.App().Money() - normal;
  EXPECT_GT(accelerated, normal);  // twice per cycle, and the cycle shortens
  EXPECT_EQ(world.App().Money() % 2, 0);
}

}  // namespace
