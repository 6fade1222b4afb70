// FXMoveTo: the three paths, arrival, following a target, the scale curve on the way, and a
// move that starts at its destination.
#include <gtest/gtest.h>

#include <string>

#include "fx/fx_move_to.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

using platform::Curve;
using testing_support::HeadlessWorld;

class MoveTo : public ::testing::Test {
 protected:
  HeadlessWorld world;
  platform::SceneObject* object = world.Create("coin");
  int arrivals = 0;

  FXMoveTo* Add(glm::vec3 from, glm::vec3 to, FXMoveTo::MoveType type = FXMoveTo::MoveType::Linear) {
    object->transform().SetPosition(from);
    FXMoveTo* move = object->AddComponent<FXMoveTo>([&](FXMoveTo& m) {
      m.moveType = type;
      m.targetPos = to;
    });
    move->onReachTarget.AddListener([this] { ++arrivals; });
    return move;
  }
  glm::vec3 Position() const { return object->transform().Position(); }
  // Frames of 1/60 s until the move arrives; the seconds it took (or -1 after `limit` seconds).
  double SecondsToArrive(const FXMoveTo& move, double limit = 10) {
    for (int frame = 1; frame <= limit * 60; ++frame) {
      world.Step(HeadlessWorld::kFrame);
      if (!move.Enabled()) return frame * HeadlessWorld::kFrame;
    }
    return -1;
  }
};

TEST_F(MoveTo, EachPathArrivesWithinThresholdAfterItsTime) {
  struct Case {
    FXMoveTo::MoveType type;
    glm::vec3 to;
    double earliest, latest;
  };
  // Linear at 1 unit/s covers 2.9 of 3 units; Bezier's parameter nears 1 after about 1 s; Lerp
  // keeps 59/60 of the distance each frame, down to a 30th after about 203 frames.
  for (Case c : {Case{FXMoveTo::MoveType::Linear, {3, 0, 0}, 2.88, 2.92},
                 Case{FXMoveTo::MoveType::Bezier, {3, 0, 0}, 0.9, 1.0},
                 Case{FXMoveTo::MoveType::Lerp, {3, 0, 0}, 3.35, 3.4}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    arrivals = 0;
    object = world.Create("coin");
    FXMoveTo* move = Add({0, 0, 0}, c.to, c.type);
    const double seconds = SecondsToArrive(*move);
    EXPECT_GE(seconds, c.earliest);
    EXPECT_LE(seconds, c.latest);
    const glm::vec3 stopped = Position();
    EXPECT_LE(glm::distance(stopped, c.to), 0.1f);
    EXPECT_EQ(arrivals, 1);
    world.Seconds(1);
    EXPECT_EQ(Position(), stopped);  // not snapped on, and no further move
    EXPECT_EQ(arrivals, 1);
  }
}

TEST_F(MoveTo, BezierArchesByHalfTheOffsetAtMidFlight) {
  Add({0, 0, 0}, {4, 0, 0}, FXMoveTo::MoveType::Bezier);
  world.Frames(30);
  EXPECT_NEAR(Position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(Position().y, 0.5f, 1e-4f);
}

TEST_F(MoveTo, LerpCoversItsShareOfTheRestEachFrameAndLandsWhenTheShareIsWhole) {
  FXMoveTo* move = Add({0, 0, 0}, {10, 0, 0}, FXMoveTo::MoveType::Lerp);
  move->lerpSpeed = 2;
  world.Step(0.1);
  EXPECT_NEAR(Position().x, 2.0f, 1e-5f);
  move->lerpSpeed = 100;  // the share is limited to the whole rest
  world.Step(0.1);
  EXPECT_EQ(Position(), glm::vec3(10, 0, 0));
}

TEST_F(MoveTo, FollowsAMovingTargetAndFallsBackToTheFixedPointWhenItGoes) {
  platform::SceneObject* goal = world.Create("wallet");
  goal->transform().SetPosition({0, 5, 0});
  FXMoveTo* move = Add({0, 0, 0}, {-5, 0, 0});
  move->target = &goal->transform();
  move->linearSpeed = 6;
  world.Frames(30);  // half a second: 3 units toward the wallet
  EXPECT_NEAR(Position().y, 3.0f, 1e-4f);
  goal->transform().SetPosition({3, 3, 0});
  world.Frames(1);
  EXPECT_GT(Position().x, 0.0f);
  world.DestroyImmediate(*goal);
  EXPECT_NEAR(SecondsToArrive(*move), 1.0, 0.1);
  EXPECT_LE(glm::distance(Position(), glm::vec3(-5, 0, 0)), 0.1f);
}

TEST_F(MoveTo, ScaleFollowsProgressOfTheStartDistance) {
  FXMoveTo* move = Add({0, 0, 0}, {4, 0, 0});
  move->enableScaleCurve = true;
  move->scaleCurve = Curve::Linear(0, 1, 1, 0);  // shrinks to nothing on the way
  move->linearSpeed = 2;
  world.Frames(60);  // 2 of 4 units
  EXPECT_NEAR(object->transform().LocalScale().x, 0.5f, 1e-4f);
  EXPECT_EQ(object->transform().LocalScale(), glm::vec3(object->transform().LocalScale().x));
}

TEST_F(MoveTo, AMoveThatStartsAtItsDestinationArrivesOnItsFirstFrameWithFullProgress) {
  FXMoveTo* move = Add({1, 2, 3}, {1, 2, 3});
  move->enableScaleCurve = true;
  move->scaleCurve = Curve::Linear(0, 0.5f, 1, 2);
  world.Frames(1);
  EXPECT_FALSE(move->Enabled());
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(object->transform().LocalScale(), glm::vec3(2));
  EXPECT_EQ(Position(), glm::vec3(1, 2, 3));
}

TEST_F(MoveTo, EnablingAgainStartsANewMoveFromWhereItStopped) {
  FXMoveTo* move = Add({0, 0, 0}, {1, 0, 0});
  move->linearSpeed = 10;
  ASSERT_GT(SecondsToArrive(*move), 0);
  move->targetPos = {1, 1, 0};
  move->SetEnabled(true);
  ASSERT_GT(SecondsToArrive(*move), 0);
  EXPECT_EQ(arrivals, 2);
  EXPECT_LE(glm::distance(Position(), glm::vec3(1, 1, 0)), 0.1f);
}

}  // namespace
}  // namespace clackworks
