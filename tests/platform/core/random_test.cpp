/*
 * Checks the seeded random generator in two ways: exact output for known seeds, and range and
 * spread over many draws. The seeds are fixed, so the statistical checks give the same result on
 * each run and their tolerances cannot fail by chance from one run to the next. A change to how
 * many raw numbers a draw consumes shifts the later draws and may move those results.
 */
#include "platform/core/random_generator.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr int kDraws = 20000;

TEST(RandomGeneratorTest, MatchesThePublishedPcg32Sequence) {
  // Seed 42 on stream 54 is the reference sequence of the PCG32 generator; pinning it keeps
  // seeded runs identical across builds and platforms.
  RandomGenerator r(42);
  const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t e : expected) EXPECT_EQ(e, r.NextUInt());
}

TEST(RandomGeneratorTest, SameSeedGivesSameSequenceAndSeedRestarts) {
  // Mixes three kinds of draw, so a value depends on how much of the sequence the earlier ones
  // used up.
  auto draw = [](RandomGenerator& r) {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(r.Value());
      out.push_back(static_cast<float>(r.Range(0, 1000)));
      out.push_back(r.InsideUnitCircle().x);
    }
    return out;
  };
  RandomGenerator a(7), b(7), c(8);
  std::vector<float> first = draw(a);
  EXPECT_EQ(first, draw(b));
  EXPECT_NE(first, draw(c));
  // The generator has already been drawn from, so reseeding has to reset its whole state to match
  // a new one.
  a.Seed(7);
  EXPECT_EQ(first, draw(a));
}

TEST(RandomGeneratorTest, ValueStaysInZeroToOneAndSpreadsOverIt) {
  RandomGenerator r(1);
  float lo = 1, hi = 0;
  for (int i = 0; i < kDraws; ++i) {
    float v = r.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // About 20 of the 20000 draws should fall below 0.001, and as many above 0.999.
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
}

TEST(RandomGeneratorTest, FloatRangeStaysBetweenItsEndsInEitherOrder) {
  struct Case {
    float a, b;
  };
  // The last case joins ends of very different size, where float rounding could step past an end.
  for (const Case& c : {Case{-2, 3}, Case{3, -2}, Case{0.1f, 0.7f}, Case{-1e6f, 1e-3f}}) {
    SCOPED_TRACE(testing::Message() << "range " << c.a << " .. " << c.b);
    RandomGenerator r(3);
    float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    float seenLo = hi, seenHi = lo;
    for (int i = 0; i < kDraws; ++i) {
      float v = r.Range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      seenLo = std::min(seenLo, v);
      seenHi = std::max(seenHi, v);
    }
    // The draws must reach the outer hundredth at both ends: for -2 to 3 that means below -1.95
    // and above 2.95.
    EXPECT_LT(seenLo, lo + (hi - lo) * 0.01f);
    EXPECT_GT(seenHi, hi - (hi - lo) * 0.01f);
  }
  RandomGenerator r(4);
  for (float a : {0.0f, -3.5f, 42.25f}) EXPECT_EQ(a, r.Range(a, a));
}

TEST(RandomGeneratorTest, IntRangeExcludesItsUpperEnd) {
  struct Case {
    int a, b;
  };
  for (const Case& c : {Case{0, 3}, Case{-5, -2}, Case{1, 4}, Case{10, 11}}) {
    SCOPED_TRACE(testing::Message() << "range " << c.a << " .. " << c.b);
    RandomGenerator r(5);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(r.Range(c.a, c.b));
    std::set<int> all;
    for (int v = c.a; v < c.b; ++v) all.insert(v);
    EXPECT_EQ(all, seen);
  }
  RandomGenerator r(6);
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(4, r.Range(4, 4));
  EXPECT_EQ(5, r.Range(5, 1));
  for (int i = 0; i < 100; ++i) {
    // The width of this range is 4294967295, which does not fit in an int.
    int v = r.Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(RandomGeneratorTest, IntRangeIsEvenAcrossItsValues) {
  RandomGenerator r(9);
  int counts[3] = {};
  for (int i = 0; i < 30000; ++i) ++counts[r.Range(0, 3)];
  // One standard deviation of a count is about 82, so 400 allows nearly five.
  for (int count : counts) EXPECT_NEAR(10000, count, 400);
}

TEST(RandomGeneratorTest, PointsInsideCircleAndSphereAreUniformOverTheArea) {
  RandomGenerator r(11);
  int innerCircle = 0, innerSphere = 0;
  glm::vec3 directionSum(0);
  for (int i = 0; i < kDraws; ++i) {
    glm::vec2 p = r.InsideUnitCircle();
    ASSERT_LE(glm::length(p), 1.0f + 1e-6f);
    if (glm::length(p) < 0.5f) ++innerCircle;

    glm::vec3 q = r.InsideUnitSphere();
    ASSERT_LE(glm::length(q), 1.0f + 1e-6f);
    if (glm::length(q) < 0.5f) ++innerSphere;

    glm::vec3 d = r.OnUnitSphere();
    ASSERT_NEAR(1.0f, glm::length(d), 1e-5f);
    directionSum += d;
  }
  // The inner half radius holds a quarter of the disc and an eighth of the ball.
  EXPECT_NEAR(0.25, innerCircle / double(kDraws), 0.015);
  EXPECT_NEAR(0.125, innerSphere / double(kDraws), 0.012);
  // Evenly spread directions cancel out; the mean of 20000 has a typical length near 0.007.
  EXPECT_LT(glm::length(directionSum / float(kDraws)), 0.03f);
}

}  // namespace
}  // namespace platform
