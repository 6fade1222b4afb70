// The toy: clacks (sound, money, effect), clack counts, the wrap rule, levels and labels, the
// pose, and the guards for huge levels and too-short strings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/audio_unit.h"
#include "game/game_stats.h"
#include "tests/game/toy_fixture.h"
#include "tests/support/game_test_support.h"

namespace {

using toy_fixture::kNoToy;
using toy_fixture::ToyOptions;
using toy_fixture::ToyTest;

// The ceiling of the 32-bit balance, 2^31 - 1. Level 30 would earn 2^31, one more than fits.
constexpr std::int32_t kMaxMoney = std::numeric_limits<std::int32_t>::max();

using testing_support::PlayingVoices;

// Catches NaN and infinity, which ordinary comparisons in a pose check could miss or report
// unclearly.
bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Steps frames until the money changes (at most `limit` frames); false if it never does.
bool StepUntilClack(toy_fixture::ToyWorld& world, int limit = 120) {
  // Compares with the balance at the call, so it works from any starting amount. It stops in the
  // very frame of the clack, while the sound still plays and the effect, which removes itself
  // after 1 s, is still there.
  const int before = world.App().Money();
  for (int i = 0; i < limit; ++i) {
    world.Frames(1);
    if (world.App().Money() != before) return true;
  }
  return false;
}

// Names the parameter in test output instead of numbering it. GoogleTest needs these names to be
// unique and made of letters, digits or underscores.
std::string SpeedName(const ::testing::TestParamInfo<bool>& param) {
  return param.param ? "Accelerated" : "Normal";
}

class LatoTest : public ToyTest {};

// The toy in slot 0 has level 0, so one clack earns 2. Exactly one voice and one effect are
// expected because the stepping stops at the first change of money.
TEST_F(LatoTest, ClackPlaysSoundAddsMoneyAndSpawnsEffectAtTheClackPoint) {
  clackworks::Lato& toy = toys.row.Slot(0);
  ASSERT_TRUE(StepUntilClack(world));

  EXPECT_EQ(Money(), 2);
  std::vector<clackworks::AudioUnit*> voices = PlayingVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0]->AudioData().get(), world.clack.get());
  EXPECT_FLOAT_EQ(voices[0]->Volume(), 0.5f);  // volumeCollide

  std::vector<platform::SceneObject*> effects = world.Effects(game_fixture::kCollideFx);
  ASSERT_EQ(effects.size(), 1u);
  // Below the pivot by lineLengthMax + collideOffset = 3 - 0.6.
  const glm::vec3 expected = toy.transform().Position() - glm::vec3(0, 2.4f, 0);
  const glm::vec3 at = effects[0]->transform().Position();
  EXPECT_NEAR(at.x, expected.x, 1e-4f);
  EXPECT_NEAR(at.y, expected.y, 1e-4f);
  EXPECT_NEAR(at.z, expected.z, 1e-4f);
}

TEST_F(LatoTest, AcceleratedClackPlaysAtTheAcceleratedVolume) {
  toys.row.group->SpeedUp();
  ASSERT_TRUE(StepUntilClack(world));
  // Earlier sounds may still be playing, so only the last voice in the list is checked: 1.0 here
  // against 0.5 for a normal clack.
  std::vector<clackworks::AudioUnit*> voices = PlayingVoices();
  ASSERT_FALSE(voices.empty());
  EXPECT_FLOAT_EQ(voices.back()->Volume(), 1.0f);  // volumeCollideAcc
}

class LatoLevelsTest : public ToyTest {
 protected:
  LatoLevelsTest() : ToyTest(ToyOptions{{0, 2, 5, kNoToy}, false}) {}
};

TEST_F(LatoLevelsTest, EachClackEarnsTwoToThePowerOfLevelPlusOne) {
  // No random phases: the three toys clack in the same frame.
  ASSERT_TRUE(StepUntilClack(world));
  // 2^1 + 2^3 + 2^6 = 74. The stepping ends at the first payment, so the full sum also proves that
  // all three toys paid in one frame. The empty slot adds nothing.
  EXPECT_EQ(Money(), 2 + 8 + 64);
}

class LatoCountTest : public ToyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LatoCountTest, TenCyclesGiveTenClacksOrTwentyWhenAccelerated) {
  const bool accelerated = GetParam();
  // Acceleration normally shortens the cycle too. With both ends at 1 s, ten seconds hold ten
  // cycles at either speed, so the doubled count can come only from two clacks per cycle. The 15 s
  // speed-up outlasts the run.
  world.assets.globalData->latoAnimTimeRange = {1.0f, 1.0f};  // a constant cycle length
  if (accelerated) toys.row.group->SpeedUp();
  world.Seconds(10);
  // A level-0 toy earns 2 per clack, so half the balance is the number of clacks.
  const int clacks = Money() / 2;
  const int expected = accelerated ? 20 : 10;
  // One clack either way is allowed, because the hanger timer drops the excess at each restart and
  // cycles run slightly longer than 1 s.
  EXPECT_GE(clacks, expected - 1);
  EXPECT_LE(clacks, expected + 1);
  EXPECT_EQ(world.Get<clackworks::GameStats>().clacks, clacks);  // every clack is counted for the run summary
}

INSTANTIATE_TEST_SUITE_P(Speeds, LatoCountTest, ::testing::Values(false, true), SpeedName);

class LatoWrapTest : public ToyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LatoWrapTest, AJumpFromPointFourPastTheWrapClacksOnceBelow) {
  world.assets.globalData->latoAnimTimeRange = {1.0f, 1.0f};
  if (GetParam()) toys.row.group->SpeedUp();
  clackworks::Lato& toy = toys.row.Slot(0);
  world.Frames(1, 0.3);  // hanger at 0.3
  ASSERT_EQ(Money(), 0);
  // The toy runs ahead of its hanger by this much, so 0.3 + 0.1 puts it just before the half of
  // the cycle.
  toy.animPercentOffset = 0.1f;
  // With the clock stopped, a frame lets the toy take up the new offset while the hanger stays at
  // 0.3.
  world.SetTimeScale(0);
  world.Frames(1);  // the toy reads 0.4
  EXPECT_NEAR(toy.curAnimPercent, 0.4f, 1e-4f);
  world.SetTimeScale(3);
  // At time scale 3 this real step is 0.7 s of game time: 0.3 + 0.7 ends the cycle, the hanger
  // restarts at 0 and the toy reads 0 + 0.1.
  world.Frames(1, 0.7 / 3);  // one 0.7 s frame: the hanger reaches the end of its cycle
  EXPECT_NEAR(toy.curAnimPercent, 0.1f, 1e-4f);

  // The jump from 0.4 passes both the half and the end of the cycle in one frame. It must pay
  // once, 2 and not 4, even when accelerated, and the effect must sit below the pivot.
  EXPECT_EQ(Money(), 2);
  std::vector<platform::SceneObject*> effects = world.Effects(game_fixture::kCollideFx);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_LT(effects[0]->transform().Position().y, toy.transform().Position().y);
}

INSTANTIATE_TEST_SUITE_P(Speeds, LatoWrapTest, ::testing::Values(false, true), SpeedName);

TEST_F(LatoTest, AccelerationSwitchesTrailsAndRangeAndRepeatingTheValueChangesNothing) {
  world.Frames(1);
  clackworks::Lato& toy = toys.row.Slot(0);
  const auto& range = world.assets.globalData->latoSphereAngleMaxRange;

  toy.SetAccelerated(false);  // the current value
  EXPECT_FLOAT_EQ(toy.targetSphereAngleMaxRange, range.x);
  EXPECT_FALSE(toy.trailL->emitting);
  EXPECT_FALSE(toy.trailR->IsVisible());

  toy.SetAccelerated(true);
  EXPECT_FLOAT_EQ(toy.targetSphereAngleMaxRange, range.y);
  EXPECT_TRUE(toy.trailL->emitting && toy.trailL->IsVisible());
  EXPECT_TRUE(toy.trailR->emitting && toy.trailR->IsVisible());

  // The range eases: one frame moves it part of the way.
  world.Frames(1);
  EXPECT_GT(toy.curSphereAngleMaxRange, range.x);
  EXPECT_LT(toy.curSphereAngleMaxRange, range.y);

  // 7 is a marker that neither end of the range would write. If the repeated call set the target
  // again, the marker would be gone.
  toy.targetSphereAngleMaxRange = 7;  // a repeated true must not touch it
  toy.SetAccelerated(true);
  EXPECT_FLOAT_EQ(toy.targetSphereAngleMaxRange, 7);

  toy.SetAccelerated(false);
  // No frame runs in between: the trail stops and disappears within the call itself.
  EXPECT_FALSE(toy.trailL->emitting || toy.trailL->IsVisible());
}

struct LevelCase {
  std::int32_t level;
  std::int32_t money;
  const char* label;
  int colourIndex;  // entry of the 4-colour table
};

// Each case sets a level on a live toy and checks that the amount, both labels and both spheres
// follow it together.
class LatoLevelTest : public ToyTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LatoLevelTest, LevelSetsLabelsColourAndAmount) {
  const LevelCase& c = GetParam();
  world.Frames(1);
  clackworks::Lato& toy = toys.row.Slot(0);
  toy.SetLevel(c.level);

  EXPECT_EQ(toy.Level(), c.level);
  EXPECT_EQ(toy.Money(), c.money);
  EXPECT_EQ(toy.textL->Text(), c.label);
  EXPECT_EQ(toy.textR->Text(), c.label);
  // The expected colour is looked up in the same table the toy uses. Levels past its end take the
  // last of the four entries, index 3.
  const glm::vec4 colour =
      world.assets.latoData->levelConfigs.at(static_cast<std::size_t>(c.colourIndex)).color;
  EXPECT_EQ(toy.SphereColor(), colour);
  for (const auto& sphere : {toy.sphereL, toy.sphereR})
    EXPECT_EQ(sphere->GetComponent<platform::Renderer>()->ColorValue(), colour);
}

// Amounts are 2^(level + 1): 16 for level 3 and 2^30 for level 29, the last that fits. Level 30 is
// held at the ceiling. The largest level guards the exponent too, since adding 1 to it would
// overflow.
INSTANTIATE_TEST_SUITE_P(Levels, LatoLevelTest,
                         ::testing::Values(LevelCase{0, 2, "+2", 0}, LevelCase{3, 16, "+16", 3},
                                           LevelCase{10, 2048, "+2048", 3},  // beyond the colour table
                                           LevelCase{29, 1073741824, "+1073741824", 3},
                                           LevelCase{30, kMaxMoney, "+2147483647", 3},  // past 32 bits
                                           LevelCase{kMaxMoney, kMaxMoney, "+2147483647", 3}));

TEST(LatoMoneyTest, ClacksOfAHugeLevelSaturateTheMoney) {
  toy_fixture::ToyWorld world;
  // Set before the first frame, because the holders read the assets when they are first used. The
  // balance starts 100 below the ceiling, and a level-40 clack alone is worth the ceiling, so an
  // unguarded sum would overflow.
  world.assets.playerData->money = kMaxMoney - 100;
  game_fixture::GameScene scene = world.BuildScene();
  toy_fixture::ToyScene toys = world.BuildToys(scene, ToyOptions{{40, kNoToy, kNoToy, kNoToy}, false});
  // Long enough for more than one 1 s cycle, so a later clack also meets a balance that is already
  // full.
  world.Seconds(2.5);
  EXPECT_EQ(world.App().Money(), kMaxMoney);
}

TEST_F(LatoTest, BoardToyNeitherMovesNorClacks) {
  world.Frames(1);
  PutInCell(0, 1);
  clackworks::Lato& toy = *CellAt(0).lato;
  const glm::vec3 before = toy.sphereL->LocalPosition();
  // The toy on the hanger row keeps earning meanwhile, so the balance cannot tell anything about
  // the board toy. Its pose and cycle position are compared instead, and both must stay untouched.
  world.Seconds(3);
  EXPECT_EQ(toy.sphereL->LocalPosition(), before);
  EXPECT_FLOAT_EQ(toy.curAnimPercent, 0);
}

TEST_F(LatoTest, PoseAtCycleStartHangsTheSpheresTouchingBelowThePivot) {
  world.Frames(1);
  clackworks::Lato& toy = toys.row.Slot(0);
  // Setting the radius poses the toy again at once, so the checks need no further frame and the
  // swing plays no part in them.
  toy.SetSphereRadius(0.5f);  // poses at t = 0

  // The scale is the diameter, 2 x 0.5.
  EXPECT_EQ(toy.sphereL->LocalScale(), glm::vec3(1.0f));
  EXPECT_NEAR(toy.spherePosL.x, 0.5f, 1e-4f);  // one radius off the middle line
  EXPECT_NEAR(toy.spherePosR.x, -0.5f, 1e-4f);
  // The string of length 3 is the slanted side of a right triangle with 0.5 across, so the drop is
  // sqrt(8.75), about 2.958.
  EXPECT_NEAR(toy.spherePosL.y, -std::sqrt(9.0f - 0.25f), 1e-4f);
  // The same triangle as an angle: asin(0.5 / 3) is about 9.59 degrees, with 57.29578 converting
  // from radians.
  EXPECT_NEAR(toy.SphereAngleOffset(), std::asin(0.5f / 3) * 57.29578f, 1e-3f);
  // Strings: thickness and length divided by the sphere scale.
  EXPECT_NEAR(toy.lineL->LocalScale().x, 0.1f, 1e-5f);
  EXPECT_NEAR(toy.lineL->LocalScale().y, 3.0f, 1e-5f);
  // Each sphere faces the pivot; its label sits in front of it.
  const glm::vec3 forward = toy.sphereL->LocalRotation() * glm::vec3(0, 0, 1);
  const glm::vec3 towardPivot = glm::normalize(-toy.spherePosL);
  // The dot product of two unit vectors is 1 only when they point the same way.
  EXPECT_NEAR(glm::dot(forward, towardPivot), 1.0f, 1e-4f);
  // The camera looks along +z from z = -47, so one radius towards negative z puts the label at the
  // front of the sphere.
  EXPECT_EQ(toy.textL->transform().LocalPosition(), glm::vec3(toy.spherePosL.x, toy.spherePosL.y, -0.5f));
}

class LatoShortStringTest : public ToyTest, public ::testing::WithParamInterface<float> {};

// The rest angle is asin(radius / length). A string of 0.3 gives 0.5 / 0.3 = 1.67, outside the
// range of asin, and a length of 0 divides by zero. Either could spread NaN through the pose, so
// the ratio has to stop at 1.
TEST_P(LatoShortStringTest, StringNotLongerThanTheRadiusPosesAtTheLimit) {
  clackworks::Lato& toy = toys.row.Slot(0);
  toy.lineLengthMax = GetParam();  // radius 0.5
  toys.row.group->SpeedUp();
  // 90 frames of accelerated motion check the swinging pose as well as the one at rest. The
  // assertions stop at the first bad frame and name it.
  for (int i = 0; i < 90; ++i) {
    world.Frames(1);
    ASSERT_TRUE(Finite(toy.sphereL->LocalPosition())) << "frame " << i;
    ASSERT_TRUE(Finite(toy.sphereR->LocalPosition())) << "frame " << i;
    ASSERT_TRUE(Finite(toy.textL->transform().LocalPosition())) << "frame " << i;
  }
  // asin(1) is 90 degrees, the same for all three lengths.
  EXPECT_NEAR(toy.SphereAngleOffset(), 90, 1e-3f);
}

// One length equal to the radius, one below it, and zero.
INSTANTIATE_TEST_SUITE_P(Lengths, LatoShortStringTest, ::testing::Values(0.5f, 0.3f, 0.0f));

}  // namespace
