// Dragging with the pointer: picking, the 20-pixel threshold, every drop rule, taps during a
// drag, and the drag token's target after earlier drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/game/toy_fixture.h"

namespace {

using toy_fixture::kNoToy;
using toy_fixture::ToyOptions;
using toy_fixture::ToyTest;

// A row of four hangers: a level-0 toy on hanger 0, a level-1 toy on hanger 1, two free ones.
class DragTest : public ToyTest {
 protected:
  DragTest() : ToyTest(ToyOptions{{0, 1, kNoToy, kNoToy}, false}) { world.Frames(1); }

  int MergeEffects() { return static_cast<int>(world.Effects(game_fixture::kMergeFx).size()); }
  bool TokenShown() { return toys.token->ActiveSelf(); }
  // A point on the board plane with no cell or hanger near it.
  static glm::vec3 Nowhere() { return {12, 0, 0}; }
};

TEST_F(DragTest, DropOnAFreeCellMovesTheToy) {
  PutInCell(0, 1);
  const int effects = MergeEffects();
  world.DragObjects(CellObject(0), CellObject(1));
  EXPECT_EQ(BoardLevels(), (std::vector<int>{-1, 1, -1, -1, -1, -1}));
  EXPECT_EQ(MergeEffects(), effects);  // moving spawns nothing
  EXPECT_FALSE(TokenShown());
}

TEST_F(DragTest, DropOnAnEqualToyMergesWithOneEffect) {
  PutInCell(0, 1);
  PutInCell(1, 1);
  const int effects = MergeEffects();
  world.DragObjects(CellObject(0), CellObject(1));
  EXPECT_EQ(BoardLevels(), (std::vector<int>{-1, 2, -1, -1, -1, -1}));
  EXPECT_EQ(MergeEffects(), effects + 1);
}

TEST_F(DragTest, DropOnAnUnequalToyLeavesBothAsTheyWere) {
  PutInCell(0, 1);
  PutInCell(1, 2);
  const int effects = MergeEffects();
  world.DragObjects(CellObject(0), CellObject(1));
  EXPECT_EQ(BoardLevels(), (std::vector<int>{1, 2, -1, -1, -1, -1}));
  EXPECT_EQ(MergeEffects(), effects);
  EXPECT_TRUE(CellAt(0).lato->sceneObject().ActiveSelf());
}

TEST_F(DragTest, BoardToyDroppedOnAFreeHangerStartsClacking) {
  PutInCell(0, 3);
  world.DragObjects(CellObject(0), HangerObject(2));
  EXPECT_EQ(BoardLevels()[0], -1);
  ASSERT_TRUE(toys.row.Shown(2));
  clackworks::Lato& toy = toys.row.Slot(2);
  EXPECT_EQ(toy.Level(), 3);
  EXPECT_EQ(toy.textL->Text(), "+16");

  const int before = Money();
  world.Seconds(1.1);  // one cycle: hangers 0, 1 and 2 clack once each
  EXPECT_EQ(Money() - before, 2 + 4 + 16);
}

TEST_F(DragTest, HangerToyOntoAnOccupiedHangerGoesBack) {
  world.DragObjects(HangerObject(0), HangerObject(1));
  ASSERT_TRUE(toys.row.Shown(0));
  ASSERT_TRUE(toys.row.Shown(1));
  EXPECT_EQ(toys.row.Slot(0).Level(), 0);
  EXPECT_EQ(toys.row.Slot(1).Level(), 1);
}

TEST_F(DragTest, HangerToyOntoAnEqualBoardToyMergesAndEmptiesTheHanger) {
  PutInCell(2, 1);
  world.DragObjects(HangerObject(1), CellObject(2));
  EXPECT_FALSE(toys.row.Shown(1));
  EXPECT_EQ(BoardLevels()[2], 2);
}

TEST_F(DragTest, HangerToyOntoAFreeHangerMovesIt) {
  world.DragObjects(HangerObject(1), HangerObject(3));
  EXPECT_FALSE(toys.row.Shown(1));
  ASSERT_TRUE(toys.row.Shown(3));
  EXPECT_EQ(toys.row.Slot(3).Level(), 1);
}

TEST_F(DragTest, DropWithNoTargetReturnsTheToyWhereItWasPicked) {
  PutInCell(4, 2);
  world.DragWorld(CellObject(4).transform().Position(), Nowhere());
  EXPECT_EQ(BoardLevels()[4], 2);

  world.DragWorld(HangerObject(1).transform().Position(), Nowhere());
  ASSERT_TRUE(toys.row.Shown(1));
  EXPECT_EQ(toys.row.Slot(1).Level(), 1);
  EXPECT_FALSE(TokenShown());
}

// After a drop onto a cell the token is hidden while it overlaps that cell; the leave it gets
// then keeps the next drag from landing there.
TEST_F(DragTest, NoStaleTargetAfterADropOntoACell) {
  PutInCell(0, 0);
  PutInCell(3, 0);
  world.DragObjects(CellObject(0), CellObject(1));
  ASSERT_EQ(BoardLevels(), (std::vector<int>{-1, 0, -1, 0, -1, -1}));
  EXPECT_FALSE(toys.tokenItem->targetObj);

  // One long move: the token first shows far from every cell, so nothing enters or leaves it.
  world.Drag(world.ScreenPoint(CellObject(3)), world.ScreenPoint(Nowhere()), 1);
  EXPECT_EQ(BoardLevels(), (std::vector<int>{-1, 0, -1, 0, -1, -1}));  // cell 3 back, cell 1 unmerged
}

struct ThresholdCase {
  float pixels;
  bool drags;
};

class DragThresholdTest : public DragTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(DragThresholdTest, TheToyIsLiftedOnlyBeyondTwentyPixels) {
  PutInCell(0, 1);
  world.Frames(1);
  const glm::vec2 at = glm::round(world.ScreenPoint(CellObject(0)));  // whole pixels: exact distances
  world.Press(at);
  world.MoveTo(at + glm::vec2(GetParam().pixels, 0));
  EXPECT_EQ(toys.drag->isDragItem, GetParam().drags);
  EXPECT_EQ(CellAt(0).lato->sceneObject().ActiveSelf(), !GetParam().drags);
  EXPECT_EQ(TokenShown(), GetParam().drags);
  world.Release(at + glm::vec2(GetParam().pixels, 0));

  // Released over the toy's own cell either way: it stays.
  EXPECT_EQ(BoardLevels()[0], 1);
  EXPECT_TRUE(CellAt(0).lato->sceneObject().ActiveSelf());
  EXPECT_FALSE(toys.drag->hasLatoItem || toys.drag->isDragItem || TokenShown());
}

INSTANTIATE_TEST_SUITE_P(Distances, DragThresholdTest,
                         ::testing::Values(ThresholdCase{0, false}, ThresholdCase{19.5f, false},
                                           ThresholdCase{20, false}, ThresholdCase{21, true}));

TEST_F(DragTest, TokenFollowsThePointerAtTheBoardPlaneAndStaysWhenItComesBack) {
  PutInCell(0, 1);
  world.Frames(1);
  const glm::vec2 at = world.ScreenPoint(CellObject(0));
  world.Press(at);
  world.MoveTo(at + glm::vec2(100, 50));
  const glm::vec3 token = toys.token->transform().Position();
  EXPECT_NEAR(token.z, 0, 1e-3f);
  const glm::vec2 pixel = world.ScreenPoint(token);
  EXPECT_NEAR(pixel.x, at.x + 100, 0.01f);
  EXPECT_NEAR(pixel.y, at.y + 50, 0.01f);

  world.MoveTo(at + glm::vec2(5, 0));  // back within the threshold: the token waits, the drag goes on
  EXPECT_EQ(toys.token->transform().Position(), token);
  EXPECT_TRUE(toys.drag->isDragItem);
  world.Release(at + glm::vec2(5, 0));
}

TEST_F(DragTest, ReleasingADragOverItsGroupDoesNotAccelerateIt) {
  // The press on a hanger toy goes down on the group's tap box, which sits in front.
  world.DragObjects(HangerObject(0), HangerObject(2));
  ASSERT_TRUE(toys.row.Shown(2));
  EXPECT_FALSE(toys.row.group->Accelerated());
  EXPECT_FLOAT_EQ(toys.row.group->accTimer, 0);

  world.Tap(world.ScreenPoint(HangerObject(2)));  // a press without a drag is a tap
  EXPECT_TRUE(toys.row.group->Accelerated());
}

TEST_F(DragTest, HiddenSlotsCannotBePicked) {
  // Cell 0 and hanger 2 are empty: their slots are hidden.
  for (platform::SceneObject* from : {&CellObject(0), &HangerObject(2)}) {
    const glm::vec2 at = world.ScreenPoint(*from);
    world.Press(at);
    EXPECT_FALSE(toys.drag->hasLatoItem);
    world.MoveTo(at + glm::vec2(80, 0));
    EXPECT_FALSE(toys.drag->isDragItem);
    EXPECT_FALSE(TokenShown());
    world.Release(at + glm::vec2(80, 0));
  }
  EXPECT_EQ(BoardLevels(), (std::vector<int>(6, -1)));
  EXPECT_FALSE(toys.row.Shown(2));
}

TEST_F(DragTest, PressWritesATraceLineAndASecondOneWhenItPicksAToy) {
  PutInCell(0, 1);
  world.Frames(1);
  platform::ScopedLogCapture log;
  world.Tap(world.ScreenPoint(CellObject(1)));  // nothing to pick
  EXPECT_EQ(log.Count(platform::LogLevel::Debug), 1);
  world.Tap(world.ScreenPoint(CellObject(0)));
  ASSERT_EQ(log.Count(platform::LogLevel::Debug), 3);
  EXPECT_EQ(log.Lines().back().message.rfind("hasLato: Lato Item - ", 0), 0u) << log.Lines().back().message;
}

}  // namespace
