// The merge board: cells show and hide their toy slot, new toys and merges spawn the merge
// effect, and unequal levels refuse to merge.
#include <gtest/gtest.h>

#include "game/cell.h"
#include "game/lato.h"
#include "game/merge_area.h"
#include "tests/game/game_fixture.h"

using namespace clackworks;
using game_fixture::GameTest;
using game_fixture::kMergeFx;

namespace {

// Checks how a cell keeps its hasLato flag, the visibility of its toy slot and the toy's level in
// step while items are added, shown, hidden and merged. Tests act on cells directly and pass in
// separate token objects that carry a Lato, from which the cell reads the level. Counting the live
// merge effects tells adding and merging, which spawn one, from showing and refusing, which spawn
// none.
class BoardTest : public GameTest {
 protected:
  // One frame runs before each test body, so the scene has started by the time the board is read.
  BoardTest() { world.Frames(1); }

  // A toy carrier like the drag token: an object with a Lato of `level`.
  platform::SceneObject& Item(int level) {
    platform::Ref<Lato> toy = world.MakeToy(world.Create("Token")->transform(), false);
    toy->SetLevel(level);
    return toy->sceneObject();
  }
  bool SlotShown(int index) { return CellAt(index).lato->sceneObject().ActiveSelf(); }
  std::size_t MergeEffects() { return world.Effects(kMergeFx).size(); }
};

TEST_F(BoardTest, TheBoardCollectsItsCellsInChildOrder) {
  ASSERT_EQ(scene.board->cellList.size(), static_cast<std::size_t>(game_fixture::kCellCount));
  for (std::size_t i = 0; i < game_fixture::kCellCount; ++i)
    EXPECT_EQ(scene.board->cellList[i], scene.cells[i].get());
  // On an empty board the first free cell is the first in the list.
  EXPECT_EQ(scene.board->FirstFreeCell(), scene.cells[0].get());
}

TEST_F(BoardTest, AddItemShowsALevelZeroToyWithOneMergeEffectInFrontOfTheCell) {
  Cell& cell = CellAt(4);
  // The slot is given level 3 first, so reading 0 afterwards proves that AddItem resets the level.
  cell.lato->SetLevel(3);
  cell.AddItem();
  EXPECT_TRUE(cell.hasLato);
  EXPECT_TRUE(SlotShown(4));
  EXPECT_EQ(cell.GetItemLevel(), 0);
  ASSERT_EQ(MergeEffects(), 1u);
  const glm::vec3 at = game_fixture::GameWorld::CellPosition(4);
  // The effect keeps the cell's x and y and has its own fixed z of -1.5.
  EXPECT_EQ(world.Effects(kMergeFx)[0]->transform().Position(), glm::vec3(at.x, at.y, -1.5f));
}

TEST_F(BoardTest, ShowItemTakesTheItemsLevelWithoutAnEffectAndHideItemEmptiesTheCell) {
  Cell& cell = CellAt(0);
  cell.ShowItem(&Item(5));
  EXPECT_TRUE(cell.hasLato);
  EXPECT_TRUE(SlotShown(0));
  EXPECT_EQ(cell.GetItemLevel(), 5);
  EXPECT_EQ(MergeEffects(), 0u);

  cell.HideItem();
  EXPECT_FALSE(cell.hasLato);
  EXPECT_FALSE(SlotShown(0));

  // Something without a toy is not an item.
  cell.ShowItem(world.Create("Not a toy"));
  cell.ShowItem(nullptr);
  EXPECT_FALSE(cell.hasLato);
  EXPECT_FALSE(SlotShown(0));
}

TEST_F(BoardTest, EqualLevelsMergeIntoTheNextLevelWithOneEffect) {
  Cell& target = CellAt(1);
  target.ShowItem(&Item(2));
  // Level 2 on level 2 gives level 3. The cell's own toy is raised, and its money follows to 16.
  EXPECT_TRUE(target.TryMergeItem(&Item(2)));
  EXPECT_EQ(target.GetItemLevel(), 3);
  EXPECT_EQ(target.lato->Money(), 16);
  EXPECT_TRUE(target.hasLato);
  EXPECT_TRUE(SlotShown(1));
  EXPECT_EQ(MergeEffects(), 1u);
  // There is no highest level.
  target.ShowItem(&Item(40));
  EXPECT_TRUE(target.TryMergeItem(&Item(40)));
  EXPECT_EQ(target.GetItemLevel(), 41);
}

TEST_F(BoardTest, UnequalLevelsAreRefusedAndNothingChanges) {
  Cell& target = CellAt(2);
  target.ShowItem(&Item(2));
  // The three refused items are one level lower, one level higher and an object with no toy at
  // all. The target is not reset between passes, so a change made by one would show in the next.
  for (platform::SceneObject* item : {&Item(1), &Item(3), world.Create("Not a toy")}) {
    EXPECT_FALSE(target.TryMergeItem(item));
    EXPECT_EQ(target.GetItemLevel(), 2);
    EXPECT_TRUE(target.hasLato);
  }
  EXPECT_FALSE(target.TryMergeItem(nullptr));
  EXPECT_EQ(MergeEffects(), 0u);
}

TEST_F(BoardTest, MergeEffectsRemoveThemselves) {
  CellAt(0).AddItem();
  // By 1.1 s the effect is gone while the cell still holds its toy, so the two do not share a
  // lifetime.
  world.Seconds(1.1);
  EXPECT_EQ(MergeEffects(), 0u);
  EXPECT_TRUE(CellAt(0).hasLato);
}

}  // namespace
