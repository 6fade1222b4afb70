/*
 * Checks curve evaluation, key insertion and the ready-made shapes against known values. A key
 * holds a time and a value, and optionally an in and an out tangent; between two keys the curve is
 * a cubic Hermite, and outside them it holds the nearest end value.
 */
#include "platform/core/curve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Sample {
  float time, value;
};

void ExpectSamples(const Curve& curve, std::initializer_list<Sample> samples) {
  for (const Sample& s : samples) {
    SCOPED_TRACE(testing::Message() << "at " << s.time);
    EXPECT_NEAR(s.value, curve.Evaluate(s.time), 1e-5f);
  }
}

TEST(CurveTest, NoKeysReadZeroAndOneKeyReadsItsValue) {
  ExpectSamples(Curve(), {{-1, 0}, {0, 0}, {5, 0}});
  ExpectSamples(Curve{{2, 7}}, {{-1, 7}, {2, 7}, {9, 7}});
}

TEST(CurveTest, HermiteUsesLeftOutTangentAndRightInTangentAndClampsOutside) {
  // Hand-computed: dt = 2, m0 = 2, m1 = -1; at s = 0.5: 0.125*2*2 + 0.5*4 - 0.125*2*(-1) = 2.75;
  // at s = 0.25: 0.140625*4 + 0.15625*4 + 0.046875*2 = 1.28125.
  // The unused tangents (in of the first key, out of the last) are wild on purpose.
  Curve curve{{0, 0, 100, 2}, {2, 4, -1, -100}};
  ExpectSamples(curve, {{-1, 0}, {0, 0}, {0.5f, 1.28125f}, {1, 2.75f}, {2, 4}, {3, 4}});
}

TEST(CurveTest, EachSegmentUsesItsOwnKeys) {
  // The middle key arrives rising and leaves falling: a straight tent.
  Curve tent{{0, 0, 0, 10}, {1, 10, 10, -10}, {2, 0, -10, 0}};
  // Each half's tangents equal its slope, 10 up and -10 down, so the Hermite reduces to a straight
  // line.
  ExpectSamples(tent, {{0.25f, 2.5f}, {0.5f, 5}, {1, 10}, {1.5f, 5}, {1.75f, 2.5f}, {2.5f, 0}});
}

TEST(CurveTest, InfiniteTangentHoldsTheLeftValue) {
  float inf = std::numeric_limits<float>::infinity();
  Curve step{{0, 1, 0, inf}, {1, 5, 0, 0}};
  // At 0.99 the curve still reads 1, and it jumps to 5 only on reaching the second key's time.
  ExpectSamples(step, {{0.5f, 1}, {0.99f, 1}, {1, 5}});
}

TEST(CurveTest, KeysStaySortedAndDuplicateOrNonFiniteTimesAreRefused) {
  Curve curve;
  // AddKey returns the index where the key lands: time 0 goes in front of time 1, and 0.5 then
  // lands between them at 1.
  EXPECT_EQ(0, curve.AddKey(1, 10));
  EXPECT_EQ(0, curve.AddKey(0, 0));
  EXPECT_EQ(1, curve.AddKey(0.5f, 3));
  EXPECT_EQ(-1, curve.AddKey(0.5f, 99));
  // NaN compares false with everything, so it has no place in a sorted list.
  EXPECT_EQ(-1, curve.AddKey(std::nanf(""), 99));
  EXPECT_EQ(-1, curve.AddKey(std::numeric_limits<float>::infinity(), 99));
  ASSERT_EQ(3, curve.KeyCount());
  EXPECT_EQ(0.0f, curve.Keys()[0].time);
  EXPECT_EQ(0.5f, curve.Keys()[1].time);
  EXPECT_EQ(3.0f, curve.Keys()[1].value);
  EXPECT_EQ(1.0f, curve.Keys()[2].time);
  EXPECT_EQ(0.0f, curve.Evaluate(std::nanf("")));
}

TEST(CurveTest, ShapeHelpers) {
  ExpectSamples(Curve::Linear(1, 10, 3, 20), {{0, 10}, {1.5f, 12.5f}, {2, 15}, {3, 20}, {4, 20}});
  // Swapped ends give the same line, rising 5 per unit: 10 + 1.5 * 5 = 17.5.
  ExpectSamples(Curve::Linear(3, 20, 1, 10), {{2, 15}, {2.5f, 17.5f}});
  // Flat ends: a quarter of the way in, the smoothstep weight is 0.15625.
  ExpectSamples(Curve::EaseInOut(0, 2, 1, 6), {{0.25f, 2.625f}, {0.5f, 4}, {0.75f, 5.375f}});
  ExpectSamples(Curve::Constant(0.3f), {{-1, 0.3f}, {0.5f, 0.3f}, {2, 0.3f}});
}

TEST(CurveTest, KeyTimeAccessors) {
  // The later key comes first here, so the accessors depend on the keys being sorted at
  // construction.
  Curve curve{{2, 1}, {0.5f, 0}};
  EXPECT_EQ(0.5f, curve.FirstKeyTime());
  EXPECT_EQ(2.0f, curve.LastKeyTime());
  EXPECT_EQ(1.5f, curve.Length());
  Curve empty;
  EXPECT_EQ(0.0f, empty.FirstKeyTime());
  EXPECT_EQ(0.0f, empty.LastKeyTime());
  EXPECT_EQ(0.0f, empty.Length());
}

}  // namespace
}  // namespace platform
