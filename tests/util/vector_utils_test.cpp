/*
 * Checks the 2D vector helpers: reading and setting angle and length, capping length, and treating
 * a vector as a range for random draws and percentages. Most checks compare hand-computed values;
 * the random ones count or bound many draws.
 */
#include "util/vector_utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>

#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(VectorUtils, AnglesComeFromAtan2OfYAndX) {
  const std::pair<glm::vec2, float> cases[] = {
      {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, -90}, {{2, 2}, 45}};
  // Angles run from -180 to 180, so straight down reads -90 rather than 270; the radian check
  // multiplies by pi / 180.
  for (const auto& [v, degrees] : cases) {
    EXPECT_NEAR(VectorUtils::GetDeg(v), degrees, 1e-4f);
    EXPECT_NEAR(VectorUtils::GetRad(v), degrees * 0.017453292f, 1e-6f);
  }
}

TEST(VectorUtils, ClampMagKeepsTheDirectionAndCapsTheLength) {
  const struct {
    glm::vec2 v;
    float mag;
    glm::vec2 expected;
  } cases[] = {
      {{3, 4}, 10, {3, 4}},          // shorter than the cap: unchanged
      {{3, 4}, 2, {1.2f, 1.6f}},     // capped, same direction
      {{3, 4}, -2, {-1.2f, -1.6f}},  // a negative cap reverses it
      {{0, 0}, 5, {0, 0}},
  };
  // The vector {3, 4} has length 5, so a cap of 2 scales it by 0.4 to {1.2, 1.6}.
  for (const auto& c : cases) {
    glm::vec2 v = c.v;
    VectorUtils::ClampMag(v, c.mag);
    ExpectVec(v, c.expected);
  }
}

TEST(VectorUtils, SettersChangeOnlyLengthOrOnlyDirection) {
  glm::vec2 v(0, 0);
  VectorUtils::SetMag(v, 2);  // a zero vector points along +x
  ExpectVec(v, {2, 0});
  v = {0, 0};
  VectorUtils::SetRad(v, 1.0f);  // no length to keep
  ExpectVec(v, {0, 0});
  // From here each call works on the previous result: {6, 8} has length 10, which both SetDeg
  // calls keep while turning it.
  v = {3, 4};
  VectorUtils::SetMag(v, 10);
  ExpectVec(v, {6, 8});
  VectorUtils::SetDeg(v, 90);
  ExpectVec(v, {0, 10});
  VectorUtils::SetDeg(v, 180);
  ExpectVec(v, {-10, 0});
  // Replaces angle and length together: a quarter turn clockwise from +x, with length 3.
  VectorUtils::SetRadMag(v, -1.5707964f, 3);
  ExpectVec(v, {0, -3});
}

TEST(VectorUtils, RandomDrawsIncludeBothEndsOfTheRange) {
  testing_support::HeadlessWorld world;
  platform::Random::InitState(7);
  std::map<int, int> seen;
  for (int i = 0; i < 600; ++i) ++seen[VectorUtils::Random(glm::ivec2(1, 3))];
  ASSERT_EQ(seen.size(), 3u);
  // Each of the three values is expected about 200 times in 600 draws, so 150 leaves room for
  // chance but catches a neglected end.
  for (int k = 1; k <= 3; ++k) EXPECT_GT(seen[k], 150) << k;

  EXPECT_EQ(VectorUtils::Random(glm::ivec2(5, 5)), 5);
  std::map<int, int> top;  // the upper end at the largest int does not overflow
  for (int i = 0; i < 100; ++i) ++top[VectorUtils::Random(glm::ivec2(INT_MAX - 1, INT_MAX))];
  EXPECT_EQ(top.size(), 2u);
  EXPECT_TRUE(top.count(INT_MAX));

  for (int i = 0; i < 200; ++i) {
    const float f = VectorUtils::Random(glm::vec2(-2.0f, 3.0f));
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 3.0f);
  }
}

TEST(VectorUtils, PercentOfAndByUseXAsZeroAndYAsOne) {
  // The offset over the span: (15 - 10) / (20 - 10) is 0.5.
  EXPECT_FLOAT_EQ(VectorUtils::PercentOf({10, 20}, 15), 0.5f);
  EXPECT_FLOAT_EQ(VectorUtils::PercentOf({10, 20}, 30), 2.0f);  // not clamped
  // The inverse mapping: 10 + 0.25 * 10 is 12.5, and -1 extrapolates below x to 0.
  EXPECT_FLOAT_EQ(VectorUtils::PercentBy({10, 20}, 0.25f), 12.5f);
  EXPECT_FLOAT_EQ(VectorUtils::PercentBy({10, 20}, -1), 0.0f);
  // A range of zero width divides by zero: 5 / 0 is infinite and 0 / 0 is NaN, so callers with
  // equal ends must expect both.
  EXPECT_TRUE(std::isinf(VectorUtils::PercentOf({10, 10}, 15)));
  EXPECT_TRUE(std::isnan(VectorUtils::PercentOf({10, 10}, 10)));
}

}  // namespace
}  // namespace clackworks
