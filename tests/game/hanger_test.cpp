// The hanger: its cycle timer, the bob, acceleration handed to the toy slot, and the group line
// that follows the hangers.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/toy_fixture.h"

namespace {

using toy_fixture::ToyTest;

class HangerTest : public ToyTest {};

TEST_F(HangerTest, TimerRestartsAtZeroOncePastTheCycleLength) {
  clackworks::LatoHanger& hanger = toys.row.Hanger(0);
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    world.Frames(1, 0.3);
    seen.push_back(hanger.animPercent);
  }
  const std::vector<float> expected = {0.3f, 0.6f, 0.9f, 0.0f, 0.3f};  // 0 at 1.2 s: excess dropped
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "frame " << i;
}

TEST_F(HangerTest, BobsByTheMovementCurveAroundItsRestPosition) {
  clackworks::LatoHanger& hanger = toys.row.Hanger(1);
  const glm::vec3 rest = hanger.transform().LocalPosition();
  world.Frames(2, 0.25);  // half a cycle: the bob curve peaks at 1
  EXPECT_EQ(hanger.originPos, rest);
  EXPECT_NEAR(hanger.transform().LocalPosition().y, rest.y + 0.2f, 1e-5f);  // latoMovementMaxRange.x
  EXPECT_EQ(hanger.transform().LocalPosition().x, rest.x);
  world.Frames(2, 0.25);
  EXPECT_NEAR(hanger.transform().LocalPosition().y, rest.y, 1e-5f);
}

TEST_F(HangerTest, AccelerationEasesTowardTheFastCycleAndReachesAHiddenSlot) {
  world.Frames(1);
  clackworks::LatoHanger& hanger = toys.row.Hanger(1);  // its slot is hidden
  ASSERT_FALSE(toys.row.Shown(1));

  hanger.SetAccelerated(true);
  EXPECT_TRUE(toys.row.Slot(1).Accelerated());
  EXPECT_FLOAT_EQ(hanger.targetAnimTime, 0.5f);
  EXPECT_FLOAT_EQ(hanger.targetMovementMax, 0.4f);

  world.Frames(1, 0.1);  // a quarter of the way: factor 0.1 x 2.5
  EXPECT_NEAR(hanger.curAnimTime, 1.0f - 0.5f * 0.25f, 1e-5f);
  EXPECT_NEAR(hanger.curMovementMax, 0.2f + 0.2f * 0.25f, 1e-5f);
  world.Seconds(5);
  EXPECT_NEAR(hanger.curAnimTime, 0.5f, 1e-3f);

  hanger.targetAnimTime = 9;  // a repeated value must not touch the targets
  hanger.SetAccelerated(true);
  EXPECT_FLOAT_EQ(hanger.targetAnimTime, 9);
}

TEST_F(HangerTest, GroupLineRunsThroughTheHangersAsTheyBob) {
  const std::size_t count = toys.row.hangers.size();
  world.Frames(1);
  ASSERT_EQ(toys.row.tube->Points().size(), count);
  for (int frame = 0; frame < 15; ++frame) {
    world.Frames(1, 0.05);
    for (std::size_t i = 0; i < count; ++i)
      EXPECT_EQ(toys.row.tube->Points()[i], toys.row.hangers[i]->transform().LocalPosition())
          << "hanger " << i;
  }
  EXPECT_NE(toys.row.tube->Points()[0].y, 0.0f);  // it did bob
}

}  // namespace
