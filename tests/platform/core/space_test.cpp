/*
 * Checks the rotation, vector and scalar helpers that fix the engine's spatial convention:
 * left-handed axes, Euler angles in degrees applied z, then x, then y, and angles read back from 0
 * up to but not including 360. Tests are mostly tables of inputs and expected results, with
 * SCOPED_TRACE naming the failing row. Rotations are compared by what they do to vectors, not by
 * their components. Degenerate input such as zero vectors, zero quaternions and opposite
 * directions has a defined result here, and callers can rely on it.
 */
#include "platform/core/space.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace platform {
namespace {

// An absolute tolerance, suited to values around unit size; looser checks pass their own.
constexpr float kTol = 1e-4f;

void ExpectVec(glm::vec3 expected, glm::vec3 actual, float tol = kTol) {
  EXPECT_NEAR(expected.x, actual.x, tol);
  EXPECT_NEAR(expected.y, actual.y, tol);
  EXPECT_NEAR(expected.z, actual.z, tol);
}

// Two rotations are the same turn when they carry the basis vectors to the same places.
void ExpectSameRotation(glm::quat expected, glm::quat actual, float tol = kTol) {
  // Comparing components would be wrong, because q and -q are the same turn with opposite signs.
  for (glm::vec3 axis : {kRight, kUp, kForward}) ExpectVec(expected * axis, actual * axis, tol);
}

// Measures the shorter way round, so 359.999 and 0.001 are 0.002 apart and not 359.998.
float CircularDistance(float a, float b) {
  float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

TEST(SpaceTest, EulerTurnsFollowTheLeftHandedConventionAndZThenXThenY) {
  struct Case {
    glm::vec3 euler, in, out;
  };
  // In the row {90, 0, 90}, z takes +x to +y and x then takes +y to +z. With x first, +x would
  // stay put and z would leave it at +y, so the row tells the two orders apart.
  const Case cases[] = {
      // single axes
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},  // +y takes +z toward +x
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
      {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},  // +x takes +y toward +z
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},  // +z takes +x toward +y
      {{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}},
      // order: z first, then x, then y (any other order lands elsewhere)
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
      {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
      {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z << " in "
                                    << c.in.x << "," << c.in.y << "," << c.in.z);
    ExpectVec(c.out, RotateVector(EulerToQuat(c.euler), c.in));
  }
}

TEST(SpaceTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    glm::vec3 in, out;
  };
  // Whole turns drop out, as in 765 - 720 = 45. An x of 120 lies past the pole, so it reads back
  // as 180 - 120 = 60 with y and z each turned by 180.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},           {{-90, 0, 0}, {270, 0, 0}},         {{0, -90, 0}, {0, 270, 0}},
      {{0, 0, -90}, {0, 0, 270}},       {{-10, -20, -30}, {350, 340, 330}}, {{10, 20, 30}, {10, 20, 30}},
      {{30, 200, 300}, {30, 200, 300}}, {{0, 360, 0}, {0, 0, 0}},           {{0, 765, 0}, {0, 45, 0}},
      {{0, 0, 180}, {0, 0, 180}},       {{120, 0, 0}, {60, 180, 180}},  // x beyond 90 reads back as the
                                                                        // equivalent triple
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "euler " << c.in.x << "," << c.in.y << "," << c.in.z);
    glm::vec3 back = QuatToEuler(EulerToQuat(c.in));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      // The upper end is excluded. Adding 360 to a tiny negative angle rounds to exactly 360 in
      // float, which must not be returned.
      EXPECT_LT(back[i], 360.0f);
      // Compared around the circle, because an expected 0 may read back as slightly less than 360.
      EXPECT_LT(CircularDistance(c.out[i], back[i]), 1e-3f) << "axis " << i << " read " << back[i];
    }
  }
}

TEST(SpaceTest, EulerReadBackRebuildsTheSameRotationIncludingGimbalLock) {
  // A grid of angles including x = +-90, where y and z turn about the same axis.
  for (float x : {-180.0f, -90.0f, -45.0f, 0.0f, 33.0f, 89.99f, 90.0f, 135.0f, 270.0f}) {
    for (float y : {0.0f, 50.0f, 181.0f, -120.0f}) {
      for (float z : {0.0f, 15.0f, 270.0f, -200.0f}) {
        SCOPED_TRACE(testing::Message() << "euler " << x << "," << y << "," << z);
        glm::quat q = EulerToQuat({x, y, z});
        // The angles themselves are not compared with the input. At x = 90 only y - z matters, so
        // (90, 50, 15) and (90, 35, 0) are the same turn and either is a valid answer.
        glm::vec3 back = QuatToEuler(q);
        for (int i = 0; i < 3; ++i) {
          EXPECT_GE(back[i], 0.0f);
          EXPECT_LT(back[i], 360.0f);
        }
        // Rounding errors grow in the angles close to x = 90, so the tolerance is wider than
        // usual.
        ExpectSameRotation(q, EulerToQuat(back), 2e-3f);
      }
    }
  }
}

TEST(SpaceTest, QuatToEulerAcceptsUnnormalisedAndZeroQuaternions) {
  glm::quat q = EulerToQuat({20, 40, 60});
  // Scaling all four components by the same factor leaves the turn unchanged. The constructor
  // takes w first.
  glm::vec3 back = QuatToEuler(glm::quat(q.w * 3, q.x * 3, q.y * 3, q.z * 3));
  ExpectVec({20, 40, 60}, back, 1e-3f);
  // A zero quaternion cannot be normalised; it reads as no turn and not as NaN.
  ExpectVec({0, 0, 0}, QuatToEuler(glm::quat(0, 0, 0, 0)));
}

TEST(SpaceTest, LookRotationPointsForwardAndKeepsUpClose) {
  struct Case {
    glm::vec3 forward, up;
  };
  // Forward need not be of unit length or perpendicular to up.
  const Case cases[] = {
      {{1, 0, 0}, kUp},
      {{0, 0, -1}, kUp},
      {{1, 1, 0}, kUp},
      {{-0.3f, -2.0f, 0.5f}, kUp},  // like a hanging sphere looking back up at its pivot
      {{0, 0, 1}, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "forward " << c.forward.x << "," << c.forward.y << "," << c.forward.z);
    glm::quat q = LookRotation(c.forward, c.up);
    ExpectVec(glm::normalize(c.forward), q * kForward);
    glm::vec3 up = q * kUp;
    EXPECT_NEAR(0.0f, glm::dot(up, glm::normalize(c.forward)), kTol);
    // +y lies in the plane of forward and up, on the side of up.
    EXPECT_NEAR(0.0f, glm::dot(up, glm::cross(c.forward, c.up)), kTol);
    // The two dot products above are also zero for an upside-down result, so the sign has to be
    // checked separately.
    EXPECT_GT(glm::dot(up, c.up), 0.0f);
  }
  // Without a forward direction the result is no turn at all.
  ExpectSameRotation(glm::quat(1, 0, 0, 0), LookRotation({0, 0, 0}));
  ExpectSameRotation(EulerToQuat({0, 90, 0}), LookRotation({1, 0, 0}));
  // Up parallel to forward still points +z along forward.
  ExpectVec({0, 1, 0}, LookRotation({0, 5, 0}, kUp) * kForward);
  // With up parallel to forward the roll is undetermined, so only the forward axis is checked.
  ExpectVec({0, -1, 0}, LookRotation({0, -1, 0}, kUp) * kForward);
}

TEST(SpaceTest, FromToRotationTakesFromOntoToIncludingOpposites) {
  struct Case {
    glm::vec3 from, to;
  };
  // Lengths differ on purpose, as only direction counts. For opposite vectors the cross product is
  // zero and gives no axis, so those rows need one chosen another way.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}},  {{0, 0, 2}, {3, 0, 0}},  {{1, 2, 3}, {-3, 1, 0.5f}}, {{1, 0, 0}, {-1, 0, 0}},
      {{0, 0, 1}, {0, 0, -4}}, {{0, 1, 0}, {0, -1, 0}}, {{1, 2, 3}, {-1, -2, -3}},  {{1, 0, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from.x << "," << c.from.y << "," << c.from.z << " to "
                                    << c.to.x << "," << c.to.y << "," << c.to.z);
    glm::quat q = FromToRotation(c.from, c.to);
    EXPECT_NEAR(1.0f, glm::length(q), kTol);
    ExpectVec(glm::normalize(c.to), q * glm::normalize(c.from));
  }
  // A zero vector on either side has no direction, which yields no turn.
  ExpectSameRotation(glm::quat(1, 0, 0, 0), FromToRotation({0, 0, 0}, {1, 0, 0}));
  ExpectSameRotation(glm::quat(1, 0, 0, 0), FromToRotation({1, 0, 0}, {0, 0, 0}));
}

TEST(SpaceTest, OppositeHorizontalVectorsTurnAboutUp) {
  // A launch tilted up by 30 degrees about +z, then turned from +x onto -x, keeps rising.
  float theta = glm::radians(30.0f);
  glm::vec3 h(-1, 0, 0);
  // The tilted launch is about (4.33, 2.5, 0). A half turn about up gives (-4.33, 2.5, 0), whereas
  // one about +z would give (-4.33, -2.5, 0) and send it downward.
  glm::vec3 v = FromToRotation(kRight, h) * (AngleAxis(30, kForward) * glm::vec3(5, 0, 0));
  ExpectVec(5.0f * (std::cos(theta) * h + std::sin(theta) * kUp), v);
  ExpectVec(kUp, FromToRotation({0, 0, 1}, {0, 0, -1}) * kUp);
}

TEST(SpaceTest, AngleAxisAndTrs) {
  ExpectVec({1, 0, 0}, AngleAxis(90, {0, 3, 0}) * kForward);  // the axis need not be unit
  ExpectSameRotation(glm::quat(1, 0, 0, 0), AngleAxis(90, {0, 0, 0}));

  // The point (0, 0, 1) is scaled to (0, 0, 4), turned to (4, 0, 0) and moved to (5, 2, 3).
  glm::mat4 m = TRS({1, 2, 3}, EulerToQuat({0, 90, 0}), {2, 3, 4});
  ExpectVec({1 + 4, 2, 3}, glm::vec3(m * glm::vec4(0, 0, 1, 1)));  // scale, then turn, then move
  ExpectVec({1, 2 + 3, 3}, glm::vec3(m * glm::vec4(0, 1, 0, 1)));
}

TEST(SpaceTest, NormalizeOrZeroAtTheThreshold) {
  struct Case {
    float length;
    bool zero;
  };
  // A length of 0.00001 still counts as zero; just above it the result jumps to full unit length.
  const Case cases[] = {{0.0f, true},       {0.000005f, true}, {0.00001f, true},
                        {0.000011f, false}, {1.0f, false},     {250.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.length);
    glm::vec3 v3 = NormalizeOrZero(glm::vec3(c.length, 0, 0));
    glm::vec2 v2 = NormalizeOrZero(glm::vec2(0, c.length));
    ExpectVec(c.zero ? glm::vec3(0) : glm::vec3(1, 0, 0), v3);
    EXPECT_NEAR(c.zero ? 0.0f : 1.0f, v2.y, kTol);
    EXPECT_EQ(0.0f, v2.x);
  }
  ExpectVec({0.6f, 0.8f, 0}, NormalizeOrZero(glm::vec3(3, 4, 0)));
  glm::vec2 d = NormalizeOrZero(glm::vec2(-3, 4));
  EXPECT_NEAR(-0.6f, d.x, kTol);
  EXPECT_NEAR(0.8f, d.y, kTol);
}

TEST(SpaceTest, RoundToEvenSendsHalvesToTheEvenNeighbour) {
  struct Case {
    float in, out;
  };
  // 0.49999997 guards against adding 0.5 and taking the floor, since that sum rounds to 1 in
  // float. 8388607.5 is the largest float with a fractional part.
  const Case cases[] = {
      {0.5f, 0.0f},
      {1.5f, 2.0f},
      {2.5f, 2.0f},
      {3.5f, 4.0f},
      {-0.5f, -0.0f},
      {-1.5f, -2.0f},
      {-2.5f, -2.0f},
      {0.49999997f, 0},
      {2.6f, 3.0f},
      {-2.6f, -3.0f},
      {3.0f, 3.0f},
      {-0.3f, -0.0f},
      {8388607.5f, 8388608.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "in " << c.in);
    float r = RoundToEven(c.in);
    EXPECT_EQ(c.out, r);
    // Equality treats 0 and -0 as the same, so the sign is checked on its own: -0.3 must give -0.
    EXPECT_EQ(std::signbit(c.out), std::signbit(r));
    EXPECT_EQ(static_cast<int>(c.out), RoundToEvenInt(c.in));
  }
  // NaN becomes 0 and values beyond the int range stop at its ends, where a plain cast would be
  // undefined.
  EXPECT_EQ(0, RoundToEvenInt(std::nanf("")));
  EXPECT_EQ(INT_MAX, RoundToEvenInt(1e10f));
  EXPECT_EQ(INT_MIN, RoundToEvenInt(-1e10f));
  EXPECT_EQ(INT_MIN, RoundToEvenInt(-2147483648.0f));
}

TEST(SpaceTest, AngleBetweenVectorsInDegrees) {
  struct Case {
    glm::vec3 a, b;
    float degrees;
  };
  // The last row has a cosine of about 1 - 5e-7, where neighbouring floats are too far apart to
  // recover the angle within 1e-4. A zero vector gives an angle of 0.
  const Case cases[] = {
      {{1, 0, 0}, {0, 2, 0}, 90.0f}, {{1, 0, 0}, {3, 0, 0}, 0.0f}, {{1, 0, 0}, {-1, 0, 0}, 180.0f},
      {{1, 1, 0}, {1, 0, 0}, 45.0f}, {{0, 0, 0}, {1, 0, 0}, 0.0f}, {{1, 0, 0}, {1, 0.001f, 0}, 0.0572958f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "expected " << c.degrees);
    EXPECT_NEAR(c.degrees, Angle(c.a, c.b), 1e-4f);
  }
}

TEST(SpaceTest, MoveTowardsLandsExactlyOnTheTarget) {
  glm::vec3 target(3, 0, 4);
  ExpectVec({0.6f, 0, 0.8f}, MoveTowards(glm::vec3(0), target, 1.0f));
  // Only about 0.14 remains and the step is 1, so the target itself is returned, exact to the bit.
  EXPECT_EQ(target, MoveTowards(glm::vec3(2.9f, 0, 3.9f), target, 1.0f));
  EXPECT_EQ(target, MoveTowards(target, target, 0.0f));
  EXPECT_FLOAT_EQ(1.5f, MoveTowards(1.0f, 5.0f, 0.5f));
  EXPECT_FLOAT_EQ(0.5f, MoveTowards(1.0f, -5.0f, 0.5f));
  EXPECT_EQ(5.0f, MoveTowards(4.8f, 5.0f, 0.5f));
}

TEST(SpaceTest, ScalarHelpers) {
  EXPECT_FLOAT_EQ(15.0f, Lerp(10, 20, 0.5f));
  // The fraction is clamped to 0 to 1, so 3 gives the far end and -1 the near one.
  EXPECT_FLOAT_EQ(20.0f, Lerp(10, 20, 3.0f));
  EXPECT_FLOAT_EQ(10.0f, Lerp(10, 20, -1.0f));
  ExpectVec({1, 2, 3}, Lerp(glm::vec3(0), glm::vec3(2, 4, 6), 0.5f));
  EXPECT_FLOAT_EQ(0.25f, InverseLerp(10, 20, 12.5f));
  EXPECT_FLOAT_EQ(1.0f, InverseLerp(10, 20, 30));
  // Equal ends would divide by zero; the result is 0 instead.
  EXPECT_FLOAT_EQ(0.0f, InverseLerp(5, 5, 7));
  EXPECT_FLOAT_EQ(0.0f, Clamp01(-2));
  EXPECT_FLOAT_EQ(1.0f, Clamp01(2));

  struct RepeatCase {
    float t, length, out;
  };
  // Negative input wraps upward, so -0.25 becomes 0.75. The tiny negative must give 0 and not 360,
  // and a length of 0 gives 0.
  for (const RepeatCase& c : {RepeatCase{1.25f, 1, 0.25f}, RepeatCase{-0.25f, 1, 0.75f},
                              RepeatCase{-1e-9f, 360, 0}, RepeatCase{720, 360, 0}, RepeatCase{3, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "repeat " << c.t << " by " << c.length);
    EXPECT_NEAR(c.out, Repeat(c.t, c.length), 1e-6f);
  }

  struct DeltaCase {
    float from, to, out;
  };
  // The shorter way is taken: 350 - 10 = 340 becomes -20. Results lie above -180 and up to 180, so
  // a half turn reads +180 whichever way it was asked for.
  for (const DeltaCase& c :
       {DeltaCase{10, 350, -20}, DeltaCase{350, 10, 20}, DeltaCase{0, 180, 180}, DeltaCase{0, -180, 180},
        DeltaCase{0, 540, 180}, DeltaCase{0, 190, -170}, DeltaCase{-720, 45, 45}}) {
    SCOPED_TRACE(testing::Message() << "delta " << c.from << " to " << c.to);
    EXPECT_NEAR(c.out, DeltaAngle(c.from, c.to), 1e-4f);
  }
}

}  // namespace
}  // namespace platform
