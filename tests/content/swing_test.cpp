// The authored swing: the angle factor is 0 at the ends of a cycle and 1 at its half, and the
// accelerated range makes the spheres of a real toy touch below the pivot at the start of a cycle
// and above it at the half, where the two clacks fire; the strings reach from the spheres to the
// pivot in every pose; toys that never swing stand in the same rest pose.
#include <gtest/gtest.h>

#include <cmath>

#include "content/data/swing_tuning.h"
#include "content/data/toy_geometry.h"
#include "game/data_manager.h"
#include "tests/content/content_fixture.h"

namespace {

using content_fixture::GameWorld;

TEST(SwingTuning, AngleFactorAndAcceleratedRange) {
  const auto data = clackworks::content::MakeGlobalData();
  const platform::Curve& a = data->latoSphereAngleCurve;
  EXPECT_FLOAT_EQ(a.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(a.Evaluate(1), 0);
  EXPECT_FLOAT_EQ(a.Evaluate(0.5f), 1);
  for (float t = 0.05f; t < 1; t += 0.05f)
    EXPECT_GT(a.Evaluate(t), 0) << t;  // the spheres stay apart between clacks

  const float lineAtHalf =
      clackworks::content::LineLengthCurve().Evaluate(0.5f) * clackworks::content::kLineLengthMax;
  const float expected = 180 - 2 * std::asin(clackworks::content::kSphereRadius / lineAtHalf) * 57.29578f;
  EXPECT_NEAR(a.Evaluate(0.5f) * data->latoSphereAngleMaxRange.y, expected, 1e-3);
  EXPECT_LT(data->latoSphereAngleMaxRange.x, data->latoSphereAngleMaxRange.y);
  EXPECT_GT(data->latoAnimTimeRange.x, data->latoAnimTimeRange.y);  // accelerated swings faster
  EXPECT_GT(data->latoAnimTimeRange.y, 0);
}

class ToyPose : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Step(GameWorld::kFrame);
    toy = world.Groups().front()->hangers.front()->Lato.get();
    ASSERT_TRUE(toy && toy->sceneObject().ActiveInHierarchy());
  }
  // Pose at t with the angle range fixed (no easing from the frame loop in between).
  void Pose(float t, float range) {
    toy->curSphereAngleMaxRange = range;
    toy->UpdateLato(t);
  }
  float Gap() const { return glm::distance(toy->sphereL->Position(), toy->sphereR->Position()); }
  // Height of the spheres' centres above the pivot.
  float Height() const { return toy->sphereL->Position().y - toy->transform().Position().y; }
  // The far end of a string (the String mesh spans 0..1 along its line's y).
  glm::vec3 StringEnd(const platform::Ref<platform::Transform>& line) const {
    return line->TransformPoint({0, 1, 0});
  }

  GameWorld world;
  clackworks::Lato* toy = nullptr;
};

TEST_F(ToyPose, SpheresTouchBelowAtTheWrapAndAboveAtTheHalf) {
  const glm::vec2 range = clackworks::DataManager::GlobalData().latoSphereAngleMaxRange;
  const float touching = 2 * clackworks::content::kSphereRadius;
  for (float r : {range.x, range.y}) {
    Pose(0, r);
    EXPECT_NEAR(Gap(), touching, 1e-3) << "range " << r;
    EXPECT_LT(Height(), 0);
    Pose(1, r);
    EXPECT_NEAR(Gap(), touching, 1e-3) << "range " << r;
  }
  Pose(0.5f, range.y);
  EXPECT_NEAR(Gap(), touching, 1e-3);
  EXPECT_GT(Height(), 0);
  // The calm swing turns below the pivot, well apart (the strings are short beside the
  // spheres: the centres can be at most two string lengths apart).
  Pose(0.5f, range.x);
  EXPECT_GT(Gap(), 1.25f * touching);
  EXPECT_LT(Height(), 0);
  // Mid-way the accelerated spheres fly apart.
  Pose(0.25f, range.y);
  EXPECT_GT(Gap(), 1.25f * touching);
}

TEST_F(ToyPose, StringsReachThePivotInEveryPose) {
  const glm::vec2 range = clackworks::DataManager::GlobalData().latoSphereAngleMaxRange;
  for (float t : {0.0f, 0.2f, 0.5f, 0.8f}) {
    Pose(t, range.y);
    const glm::vec3 pivot = toy->transform().Position();
    EXPECT_NEAR(glm::distance(StringEnd(toy->lineL), pivot), 0, 1e-3) << t;
    EXPECT_NEAR(glm::distance(StringEnd(toy->lineR), pivot), 0, 1e-3) << t;
    // The labels ride on their spheres, in front of them.
    EXPECT_NEAR(toy->textL->transform().LocalPosition().x, toy->sphereL->LocalPosition().x, 1e-4);
    EXPECT_LT(toy->textL->transform().Position().z, toy->sphereL->Position().z);
  }
}

TEST_F(ToyPose, StillToysStandInTheSwingsRestPose) {
  Pose(0, 0);
  const glm::vec3 swinging = toy->sphereL->LocalPosition();
  clackworks::Lato& cellToy = *world.Cells().front()->lato;
  EXPECT_NEAR(glm::distance(cellToy.sphereL->LocalPosition(), swinging), 0, 1e-4);
  EXPECT_NEAR(glm::distance(cellToy.sphereR->LocalPosition(), toy->sphereR->LocalPosition()), 0, 1e-4);
  EXPECT_NEAR(glm::distance(StringEnd(cellToy.lineL), cellToy.transform().Position()), 0, 1e-3);
}

}  // namespace
