// Playing the real scene through the pointer, as a person would: the buy button buys onto the
// board, a bought toy dragged onto a free hanger swings and earns there, equal toys merge on the
// board, a drop on an occupied hanger goes back, a tap on a row accelerates it (a drop does
// not), a lock opens its row when it can be paid, and the options page changes the settings.
#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "content/scene/scene_layout.h"
#include "game/data_manager.h"
#include "platform/physics/primitive_colliders.h"
#include "tests/content/content_fixture.h"

namespace {

using content_fixture::GameWorld;

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override { world.Seconds(0.2); }

  glm::vec2 Pixel(glm::vec3 world_point) { return world.ScreenPoint(world_point); }
  // Where a toy is picked: the centre of its pick collider, between its spheres.
  glm::vec2 ToyPixel(const clackworks::Lato& toy) {
    const auto* pick = toy.sceneObject().GetComponent<platform::SphereCollider>();
    return Pixel(toy.transform().TransformPoint(pick->center));
  }
  glm::vec2 HangerPixel(int row, int index) {
    const clackworks::LatoHanger& hanger = Hanger(row, index);
    return Pixel(hanger.transform().TransformPoint(clackworks::content::layout::kHangerBoxCenter));
  }
  glm::vec2 CellPixel(int index) { return Pixel(Cell(index).transform().Position()); }
  glm::vec2 ButtonPixel(const char* name) { return world.ScreenCenter(*world.Named(name)); }

  clackworks::Cell& Cell(int index) { return *world.Cells().at(static_cast<std::size_t>(index)); }
  clackworks::LatoHanger& Hanger(int row, int index) {
    return *world.Groups().at(static_cast<std::size_t>(row))->hangers.at(static_cast<std::size_t>(index));
  }
  bool Holds(int row, int index) { return Hanger(row, index).Lato->sceneObject().ActiveSelf(); }

  void Buy() { world.Tap(ButtonPixel("Buy Button")); }

  GameWorld world;
};

TEST_F(PlayTest, ABoughtToyDraggedOntoAFreeHangerSwingsAndEarns) {
  const int before = world.Money();
  ASSERT_GE(before, 20);
  Buy();
  EXPECT_TRUE(Cell(0).hasLato);
  EXPECT_EQ(Cell(0).GetItemLevel(), 0);
  EXPECT_LE(world.Money(), before - 20 + 2);  // a clack may land meanwhile
  EXPECT_EQ(world.Game().costPrice, 24);

  world.Drag(ToyPixel(*Cell(0).lato), HangerPixel(0, 2));
  EXPECT_FALSE(Cell(0).hasLato);
  ASSERT_TRUE(Holds(0, 2));
  EXPECT_EQ(Hanger(0, 2).Lato->Level(), 0);
  EXPECT_FALSE(world.Groups()[0]->Accelerated());  // the drop's release is no tap

  // Two toys of level 0 on the row: about 2 x 2 each second.
  world.Seconds(3);
  EXPECT_GE(world.Money(), 8);
}

TEST_F(PlayTest, EqualToysMergeOnTheBoardUnequalOnesStay) {
  world.SetMoney(20 + 24 + 28);
  Buy();
  Buy();
  Buy();
  world.Drag(ToyPixel(*Cell(1).lato), CellPixel(0));
  EXPECT_EQ(Cell(0).GetItemLevel(), 1);
  EXPECT_FALSE(Cell(1).hasLato);
  // A level-0 toy dropped on the level-1 toy goes back to its cell.
  world.Drag(ToyPixel(*Cell(2).lato), CellPixel(0));
  EXPECT_EQ(Cell(0).GetItemLevel(), 1);
  EXPECT_TRUE(Cell(2).hasLato);
  EXPECT_EQ(Cell(2).GetItemLevel(), 0);
}

TEST_F(PlayTest, HangerToysMoveToFreePlacesOnly) {
  world.SetMoney(20);
  Buy();
  world.Drag(ToyPixel(*Cell(0).lato), HangerPixel(0, 1));
  ASSERT_TRUE(Holds(0, 1));
  // Onto the occupied first hanger: back where it was.
  world.Drag(ToyPixel(*Hanger(0, 1).Lato), HangerPixel(0, 0));
  EXPECT_TRUE(Holds(0, 0));
  EXPECT_TRUE(Holds(0, 1));
  // Onto an empty cell: the hanger is free again.
  world.Drag(ToyPixel(*Hanger(0, 1).Lato), CellPixel(5));
  EXPECT_FALSE(Holds(0, 1));
  EXPECT_TRUE(Cell(5).hasLato);
  // Onto nothing (the gap between the board and the rows): back to its cell.
  world.Drag(ToyPixel(*Cell(5).lato), Pixel({0, -1.6f, 0}));
  EXPECT_TRUE(Cell(5).hasLato);
}

TEST_F(PlayTest, ATapOnARowAcceleratesIt) {
  clackworks::LatoHangerGroup& row = *world.Groups()[0];
  world.Tap(Pixel({2.1f, clackworks::content::layout::kRowY[0] - 1.0f, 0}));  // between two hangers
  EXPECT_TRUE(row.Accelerated());
  EXPECT_TRUE(Hanger(0, 0).Lato->Accelerated());
  world.Seconds(1.5);
  EXPECT_FALSE(row.Accelerated());
  // A press on the row's toy that does not drag is a tap too.
  world.Tap(ToyPixel(*Hanger(0, 0).Lato));
  EXPECT_TRUE(row.Accelerated());
}

TEST_F(PlayTest, ALockOpensItsRowWhenItCanBePaid) {
  clackworks::LockArea* second = nullptr;
  clackworks::LockArea* third = nullptr;
  for (clackworks::LockArea* lock : world.Locks()) (lock->areaLevel == 0 ? second : third) = lock;
  ASSERT_TRUE(second && third);
  const glm::vec2 secondPixel = Pixel(second->transform().Position());
  world.SetMoney(second->cost - 1);
  world.Tap(secondPixel);
  EXPECT_TRUE(second->sceneObject().ActiveSelf());
  EXPECT_FALSE(world.Groups()[1]->sceneObject().ActiveSelf());

  world.SetMoney(second->cost);
  world.Tap(secondPixel);
  EXPECT_EQ(world.Money(), 0);
  EXPECT_FALSE(second->sceneObject().ActiveSelf());
  EXPECT_TRUE(world.Groups()[1]->sceneObject().ActiveSelf());
  EXPECT_TRUE(third->sceneObject().ActiveSelf());
  // The open row takes toys.
  world.SetMoney(20);
  Buy();
  world.Drag(ToyPixel(*Cell(0).lato), HangerPixel(1, 3));
  EXPECT_TRUE(Holds(1, 3));
}

TEST_F(PlayTest, TheOptionsPageChangesTheSettings) {
  clackworks::PlayerData& player = clackworks::DataManager::PlayerData();
  world.Tap(ButtonPixel("Options Button"));
  world.Seconds(0.6);
  ASSERT_TRUE(world.Named("Page Options")->ActiveInHierarchy());

  world.Tap(ButtonPixel("Sound Switch"));
  EXPECT_FALSE(player.enableSound);
  EXPECT_EQ(clackworks::AudioManager::Instance()->MusicVolume(), 0);
  world.Tap(ButtonPixel("Haptics Switch"));
  EXPECT_FALSE(player.enableHaptic);
  world.Tap(ButtonPixel("Quality Selector"));
  EXPECT_EQ(player.qualityLevel, clackworks::QualityLevelType::High);
  EXPECT_EQ(platform::Quality::Level(), 2);

  world.Tap(ButtonPixel("Close Button"));
  world.Seconds(1);
  EXPECT_FALSE(world.Named("Page Options")->ActiveInHierarchy());
  // The buy button is back under the finger.
  Buy();
  EXPECT_TRUE(Cell(0).hasLato);
}

}  // namespace
