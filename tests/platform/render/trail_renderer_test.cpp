/*
 * Moves an object frame by frame and checks which points its TrailRenderer records, how long they
 * last and where the trail breaks. A point is taken during a frame step, so MoveFrame moves first
 * and steps afterwards. The fixture's trail keeps points for 0.5 s and needs 0.1 units between
 * them, so a move of 0.2 records one point a frame.
 */
#include "platform/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

class Trail : public ::testing::Test {
 protected:
  HeadlessWorld world;
  TrailRenderer* trail = world.Create("sphere")->AddComponent<TrailRenderer>([](TrailRenderer& t) {
    t.time = 0.5f;
    t.minVertexDistance = 0.1f;
  });

  // One frame after moving the object by `dx` along x.
  void MoveFrame(float dx) {
    trail->transform().Translate({dx, 0, 0});
    world.Frames(1);
  }
};

TEST_F(Trail, RecordsWorldPositionsOnceFarEnoughFromTheLastPoint) {
  trail->transform().SetParent(&world.Create("hanger")->transform());
  trail->transform().Parent()->SetPosition({0, 3, 0});
  world.Frames(1);
  ASSERT_EQ(trail->PositionCount(), 1);
  EXPECT_EQ(trail->GetPosition(0), glm::vec3(0, 3, 0));

  MoveFrame(0.05f);  // closer than minVertexDistance
  EXPECT_EQ(trail->PositionCount(), 1);
  // The distance is measured from the last recorded point, not from the last frame: 0.05 + 0.06 =
  // 0.11 passes the threshold although neither move does alone.
  MoveFrame(0.06f);
  ASSERT_EQ(trail->PositionCount(), 2);
  EXPECT_NEAR(trail->GetPosition(1).x, 0.11f, 1e-5f);
  EXPECT_EQ(trail->WorldPoints().front(), trail->GetPosition(1));  // drawn from the newest
}

TEST_F(Trail, DropsPointsOlderThanItsTime) {
  for (int i = 0; i < 60; ++i) {
    MoveFrame(0.2f);
    for (int p = 0; p < trail->PositionCount(); ++p) ASSERT_LE(trail->Age(p), trail->time + 1e-4f);
  }
  // 0.5 s of 1/60 s frames: 30 or 31 points survive.
  EXPECT_NEAR(trail->PositionCount(), 31, 1);
  trail->Clear();
  EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(Trail, RecordsNothingWhileNotEmittingAndOldPointsAgeOut) {
  // Ten frames last about 0.17 s, well under the 0.5 s limit, so no point has aged out yet.
  for (int i = 0; i < 10; ++i) MoveFrame(0.2f);
  const int recorded = trail->PositionCount();
  ASSERT_EQ(recorded, 10);
  trail->emitting = false;
  MoveFrame(0.2f);
  EXPECT_EQ(trail->PositionCount(), recorded);
  world.Seconds(0.6);
  EXPECT_EQ(trail->PositionCount(), 0);

  trail->emitting = true;
  MoveFrame(0.2f);
  ASSERT_EQ(trail->PositionCount(), 1);
  EXPECT_FALSE(trail->Points()[0].breakBefore);  // nothing left to break from
}

TEST_F(Trail, AResumedTrailStartsANewStretch) {
  MoveFrame(0.2f);
  MoveFrame(0.2f);
  trail->emitting = false;
  MoveFrame(1.0f);
  trail->emitting = true;
  // The object stands still in this frame, but it is 1.0 away from the last point, so one is
  // recorded. Its break flag keeps the unrecorded jump from being joined to the old stretch.
  MoveFrame(0.0f);
  ASSERT_EQ(trail->PositionCount(), 3);
  EXPECT_FALSE(trail->Points()[1].breakBefore);
  EXPECT_TRUE(trail->Points()[2].breakBefore);
}

TEST_F(Trail, ATrailSwitchedOffAtCreationRecordsOnlyWhileOn) {
  TrailRenderer* off = world.Create("toy sphere")->AddComponent<TrailRenderer>([](TrailRenderer& t) {
    t.minVertexDistance = 0.1f;
    t.SetEnabled(false);
  });
  const auto moveFrames = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      off->transform().Translate({0.2f, 0, 0});
      world.Frames(1);
    }
  };
  moveFrames(3);
  EXPECT_EQ(off->PositionCount(), 0);
  off->SetEnabled(true);
  moveFrames(3);
  EXPECT_EQ(off->PositionCount(), 3);
  off->SetEnabled(false);
  moveFrames(3);
  EXPECT_EQ(off->PositionCount(), 3);
  off->SetEnabled(true);
  off->SetEnabled(false);
  // Two frames must add exactly two points, 3 + 2 = 5: the quick toggling may neither drop the
  // trail from the frame step nor enter it twice.
  off->SetEnabled(true);  // on again before the frame ends: it stays in its step
  moveFrames(2);
  EXPECT_EQ(off->PositionCount(), 5);
}

}  // namespace
