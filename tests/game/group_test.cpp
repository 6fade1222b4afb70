// Hanger groups: taps on the group's collider, the speed-up, the countdown, and acceleration
// handed down to hangers and toys.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/toy_fixture.h"

namespace {

using toy_fixture::HangerRow;
using toy_fixture::ToyTest;

class GroupTest : public ToyTest {
 protected:
  clackworks::LatoHangerGroup& Group() { return *toys.row.group; }

  // Checks that the group, its hangers and their slots agree. Hidden slots are included because a
  // toy dropped into one later takes over the state the slot already has.
  void ExpectRowAccelerated(HangerRow& row, bool accelerated) {
    EXPECT_EQ(row.group->Accelerated(), accelerated);
    for (std::size_t i = 0; i < row.hangers.size(); ++i) {
      EXPECT_EQ(row.hangers[i]->Accelerated(), accelerated) << "hanger " << i;
      EXPECT_EQ(row.slots[i]->Accelerated(), accelerated) << "slot " << i;  // shown or hidden
    }
  }
};

// The first tap sets 1 s and each later one adds 0.5 s: 1, 1.5, 2, 2.5, 3. The sixth would give
// 3.5 and is held at 3. These values are exact in binary, so plain equality is fine while the
// clock stands still.
TEST_F(GroupTest, TapsGrowTheTimerFromOneSecondByHalfSecondsUpToThree) {
  world.Frames(1);
  world.SetTimeScale(0);  // hold the countdown so each tap's timer reads exactly
  std::vector<float> timers;
  for (int i = 0; i < 6; ++i) {
    world.Tap(GroupTapPixel());
    timers.push_back(Group().accTimer);
  }
  EXPECT_EQ(timers, (std::vector<float>{1, 1.5f, 2, 2.5f, 3, 3}));
  ExpectRowAccelerated(toys.row, true);
  EXPECT_FALSE(Group().isSpeedUp);
}

// The tap counts on release: three frames of holding leave the row idle.
TEST_F(GroupTest, PressAloneDoesNotTap) {
  world.Frames(1);
  world.Press(GroupTapPixel());
  world.Frames(3);
  EXPECT_FALSE(Group().Accelerated());
  world.Release(GroupTapPixel());
  EXPECT_TRUE(Group().Accelerated());
}

TEST_F(GroupTest, AccelerationEndsInTheFrameTheTimerReachesZero) {
  world.Frames(1);
  // The clock is stopped for the tap so that its own frames take nothing off the timer, which must
  // start the countdown at exactly 1.
  world.SetTimeScale(0);
  world.Tap(GroupTapPixel());
  world.SetTimeScale(1);
  ASSERT_FLOAT_EQ(Group().accTimer, 1);

  // 1 - 3 x 0.25 leaves 0.25, still accelerated. The fourth step lands on 0 without rounding
  // error, so this pins the boundary: zero already counts as over.
  world.Frames(3, 0.25);
  EXPECT_FLOAT_EQ(Group().accTimer, 0.25f);
  ExpectRowAccelerated(toys.row, true);
  world.Frames(1, 0.25);  // exactly 0
  EXPECT_LE(Group().accTimer, 0);
  ExpectRowAccelerated(toys.row, false);

  // Idle again: the next tap starts from one second.
  world.SetTimeScale(0);
  world.Tap(GroupTapPixel());
  EXPECT_FLOAT_EQ(Group().accTimer, 1);
}

TEST_F(GroupTest, SpeedUpRunsFifteenSecondsIgnoresTapsAndSkipsTheLockedRow) {
  world.Frames(1);
  world.SetTimeScale(0);
  world.Tap(GroupTapPixel());
  ASSERT_FLOAT_EQ(Group().accTimer, 1);

  scene.gameManager->SpeedUp();  // replaces the tap's timer
  EXPECT_FLOAT_EQ(Group().accTimer, 15);
  EXPECT_TRUE(Group().isSpeedUp);
  ExpectRowAccelerated(toys.row, true);
  ExpectRowAccelerated(toys.locked, false);
  EXPECT_FLOAT_EQ(toys.locked.group->accTimer, 0);

  world.Tap(GroupTapPixel());  // ignored
  EXPECT_FLOAT_EQ(Group().accTimer, 15);

  world.SetTimeScale(1);
  // About 5 s are left at this point. The second speed-up sets the timer back to 15 and does not
  // add up to 20.
  world.Seconds(10);
  scene.gameManager->SpeedUp();  // restarts the 15 seconds
  EXPECT_FLOAT_EQ(Group().accTimer, 15);
  // Stops about 0.1 s before the end, then steps 0.2 s across it. The margins absorb the rounding
  // that many small frames build up.
  world.Seconds(14.9);
  ExpectRowAccelerated(toys.row, true);
  world.Seconds(0.2);
  ExpectRowAccelerated(toys.row, false);
  EXPECT_FALSE(Group().isSpeedUp);

  // Unlocked later, the row starts idle.
  toys.locked.object->SetActive(true);
  world.Frames(2);
  ExpectRowAccelerated(toys.locked, false);
}

TEST_F(GroupTest, AcceleratedSlotSwingsAcceleratedOnceAToyIsDroppedThere) {
  world.Frames(1);
  PutInCell(0, 0);
  world.Frames(1);
  world.Tap(GroupTapPixel());
  ASSERT_TRUE(toys.row.Slot(1).Accelerated());  // the empty slot got it too

  // The toy comes from a board cell, where it was not accelerated. After the drop it must swing
  // with the wide range (y), taken from the slot's state without another tap.
  world.DragObjects(CellObject(0), HangerObject(1));
  ASSERT_TRUE(toys.row.Shown(1));
  clackworks::Lato& dropped = toys.row.Slot(1);
  EXPECT_TRUE(dropped.Accelerated());
  EXPECT_FLOAT_EQ(dropped.targetSphereAngleMaxRange, world.assets.globalData->latoSphereAngleMaxRange.y);
}

}  // namespace
