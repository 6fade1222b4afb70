/*
 * Checks the wire shapes by reading back the lines they leave in DebugDraw. The lines add up until
 * Clear is called, so a test that draws several times clears in between. Many checks rely on the
 * order of drawing: a full circle or half circle takes 21 lines, a cylinder is four sides and then
 * two circles, and a capsule is a cylinder followed by four half circles. Changing that order or
 * the segment count breaks the indices used here.
 */
#include "util/gizmos_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/debug_draw.h"
#include "platform/core/space.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

using platform::DebugLine;

class GizmosUtilsTest : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;
  platform::DebugDraw& draw = world.Get<platform::DebugDraw>();
  const std::vector<DebugLine>& Lines() const { return draw.Lines(); }

  static void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what = "") {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << what << " (" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
  }
  // The arc point at `degrees` in the local XZ plane.
  static glm::vec3 ArcPoint(float radius, float degrees) {
    // Angles start at +z and grow towards +x, hence sine for x and cosine for z.
    const float a = glm::radians(degrees);
    return {radius * std::sin(a), 0.0f, radius * std::cos(a)};
  }
};

TEST_F(GizmosUtilsTest, CircleOfTwentySegmentsClosesWithTwentyOneLines) {
  const glm::vec3 centre(1, 2, 3);
  const glm::quat rotation = platform::EulerToQuat({30, 40, 50});
  GizmosUtils::DrawWireCircle(centre, 2.0f, 20, rotation);
  ASSERT_EQ(Lines().size(), 21u);
  EXPECT_EQ(Lines()[0].from, Lines()[0].to);  // the first line goes from the 0° point to itself
  ExpectNear(Lines()[0].from, centre + rotation * glm::vec3(0, 0, 2), "0° is local +z");
  ExpectNear(Lines()[5].to, centre + rotation * glm::vec3(2, 0, 0), "90° is local +x");
  for (std::size_t i = 1; i < Lines().size(); ++i) EXPECT_EQ(Lines()[i].from, Lines()[i - 1].to);
  ExpectNear(Lines().back().to, Lines()[0].from, "closes");
}

TEST_F(GizmosUtilsTest, ArcStepIsAWholeDegreeRoundedToEven) {
  const struct {
    float angle;
    int segments;
    std::size_t lines;
    float lastDegrees;
  } cases[] = {
      {360, 7, 8, 357},  // 51° steps leave a gap from 357° to 360°
      {90, 4, 5, 88},    // 22.5 rounds to 22
      {45, 18, 23, 44},  // 2.5 rounds to the even 2, not 3
      {63, 18, 16, 60},  // 3.5 rounds to 4
  };
  // The step is angle / segments rounded to a whole degree, and there is one line for each
  // multiple of it from 0 up to the angle. For 360 / 7 the step is 51, so 7 * 51 = 357 is the last
  // point and there are 8 lines. For 63 / 18 the step is 4, which gives 60 and 16 lines.
  for (const auto& c : cases) {
    draw.Clear();
    GizmosUtils::DrawWireArc(glm::mat4(1), 1.0f, c.angle, c.segments);
    ASSERT_EQ(Lines().size(), c.lines) << c.angle << " / " << c.segments;
    ExpectNear(Lines().back().to, ArcPoint(1.0f, c.lastDegrees), "last point");
  }
}

TEST_F(GizmosUtilsTest, ArcsThatCannotStepOrGoBackwardsDrawNothing) {
  const struct {
    float angle;
    int segments;
  } cases[] = {
      {-90, 10},   // negative angle
      {-90, -10},  // negative angle, positive step
      {360, 0},    // no segments
      {0, 5},      // step 0
      {10, 30},    // step 0.33 rounds to 0
      {10, 20},    // step 0.5 rounds to the even 0
      {90, -3},    // negative step
  };
  const glm::quat none(1, 0, 0, 0);
  // The three overloads must agree on what they refuse. A step of 0 would not advance towards the
  // end angle, so it has to be caught before any stepping.
  for (const auto& c : cases) {
    GizmosUtils::DrawWireArc(glm::vec3(0), 1.0f, c.angle, c.segments, none);
    GizmosUtils::DrawWireArc(glm::vec3(0), 1.0f, c.angle, c.segments, none, glm::vec3(1));
    GizmosUtils::DrawWireArc(glm::mat4(1), 1.0f, c.angle, c.segments);
    EXPECT_TRUE(Lines().empty()) << c.angle << " / " << c.segments;
  }
  // A circle is given no angle, but zero segments must be refused here as well.
  GizmosUtils::DrawWireCircle(glm::vec3(0), 1.0f, 0, none);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(GizmosUtilsTest, EveryShapeSetsItsOwnMatrixAndPutsTheCallersBack) {
  const glm::mat4 callers = glm::translate(glm::mat4(1), glm::vec3(100, 0, 0));
  const glm::quat rotation = platform::EulerToQuat({0, 90, 0});
  const std::vector<std::function<void()>> shapes = {
      [&] {
        GizmosUtils::DrawWireCube({1, 0, 0}, {2, 2, 2}, rotation);
      },
      [&] {
        GizmosUtils::DrawWireSphere({1, 0, 0}, 1, rotation);
      },
      [&] {
        GizmosUtils::DrawWireCircle({1, 0, 0}, 1, 20, rotation);
      },
      [&] {
        GizmosUtils::DrawWireArc({1, 0, 0}, 1, 90, 9, rotation);
      },
      [&] {
        GizmosUtils::DrawWireArc({1, 0, 0}, 1, 90, 9, rotation, {0, 0, 0});
      },
      [&] { GizmosUtils::DrawWireArc(glm::translate(glm::mat4(1), glm::vec3(1, 0, 0)), 1, 90, 9); },
      [&] {
        GizmosUtils::DrawWireCylinder({1, 0, 0}, 1, 2, rotation);
      },
      [&] {
        GizmosUtils::DrawWireCapsule({1, 0, 0}, 1, 4, rotation);
      },
  };
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    draw.Clear();
    // Set again for each shape, so that one shape failing to restore it does not disturb the
    // checks of the next.
    draw.SetMatrix(callers);
    shapes[i]();
    EXPECT_EQ(draw.Matrix(), callers) << "shape " << i;
    // Without this the distance loop below would pass for a shape that draws nothing.
    ASSERT_FALSE(Lines().empty()) << "shape " << i;
    // The shape's frame replaces the caller's matrix: everything lies near x = 1, not 101.
    for (const DebugLine& line : Lines()) EXPECT_LT(glm::distance(line.from, glm::vec3(1, 0, 0)), 4.0f) << i;
  }
}

TEST_F(GizmosUtilsTest, CubeAndSphereTurnWithTheRotationAndAnUnsetRotationIsNone) {
  const glm::quat rotation = platform::AngleAxis(45, platform::kUp);
  GizmosUtils::DrawWireCube({1, 0, 0}, {2, 4, 6}, rotation);
  ASSERT_EQ(Lines().size(), 12u);
  bool cornerFound = false;
  // Half of the size (2, 4, 6) is the corner offset (1, 2, 3), which is turned before the centre
  // is added, so the cube rotates about its own centre.
  const glm::vec3 corner = glm::vec3(1, 0, 0) + rotation * glm::vec3(1, 2, 3);
  for (const DebugLine& line : Lines()) cornerFound |= glm::distance(line.to, corner) < 1e-4f;
  EXPECT_TRUE(cornerFound);

  draw.Clear();
  GizmosUtils::DrawWireSphere({0, 1, 0}, 2, rotation);
  for (const DebugLine& line : Lines())
    EXPECT_NEAR(glm::distance(line.from, glm::vec3(0, 1, 0)), 2.0f, 1e-4f);

  draw.Clear();
  // All four components are zero, which is not a valid rotation. It has to give the same lines as
  // the identity drawn next.
  GizmosUtils::DrawWireCircle({0, 1, 0}, 2, 20, glm::quat(0, 0, 0, 0));
  // This must be a copy, because Lines returns a reference to the list that Clear empties.
  const std::vector<DebugLine> unset = Lines();
  draw.Clear();
  GizmosUtils::DrawWireCircle({0, 1, 0}, 2, 20, glm::quat(1, 0, 0, 0));
  ASSERT_EQ(unset.size(), Lines().size());
  for (std::size_t i = 0; i < unset.size(); ++i) EXPECT_EQ(unset[i].to, Lines()[i].to);
}

TEST_F(GizmosUtilsTest, CylinderHasFourSidesAndACircleAtEachEndOfTheTurnedAxis) {
  const glm::vec3 centre(0, 1, 0);
  const glm::quat rotation = platform::AngleAxis(90, platform::kForward);  // local +y is world -x
  GizmosUtils::DrawWireCylinder(centre, 1.0f, 4.0f, rotation);
  // Four sides come first, then two circles of 21 lines each.
  ASSERT_EQ(Lines().size(), 4u + 2u * 21u);
  for (std::size_t i = 0; i < 4; ++i) {
    ExpectNear(Lines()[i].to - Lines()[i].from, glm::vec3(-4, 0, 0), "side along the turned axis");
    // The sides start at the lower end of the axis. With +y turned to -x and a height of 4, that
    // end lies at +2 along x, and each side is one radius away from it.
    EXPECT_NEAR(glm::distance(Lines()[i].from, centre + glm::vec3(2, 0, 0)), 1.0f, 1e-4f);
  }
  // Each circle lies at one end of the axis, the two ends once each.
  std::vector<float> ends;
  for (std::size_t circle = 0; circle < 2; ++circle) {
    const float x = Lines()[4 + circle * 21].from.x;
    for (std::size_t i = 0; i < 21; ++i) {
      const DebugLine& line = Lines()[4 + circle * 21 + i];
      EXPECT_NEAR(line.to.x, x, 1e-4f);
      EXPECT_NEAR(glm::distance(line.to, glm::vec3(x, 1, 0)), 1.0f, 1e-4f);
    }
    ends.push_back(x);
  }
  // A distance of 4 and a sum of 0 put the ends at +2 and -2 without fixing which circle is drawn
  // first.
  EXPECT_NEAR(std::abs(ends[0] - ends[1]), 4.0f, 1e-4f);
  EXPECT_NEAR(ends[0] + ends[1], 0.0f, 1e-4f);
}

TEST_F(GizmosUtilsTest, CapsuleHalfCirclesBulgeAlongTheTurnedUpAxisInTwoPlanes) {
  const glm::vec3 centre(1, 2, 3);
  const glm::quat rotation = platform::EulerToQuat({20, 30, 40});
  const float radius = 1.0f;
  GizmosUtils::DrawWireCapsule(centre, radius, 6.0f, rotation);
  // The cylinder takes the first 46 lines, so the half circles start at index 46.
  constexpr std::size_t kCylinder = 4 + 2 * 21;
  ASSERT_EQ(Lines().size(), kCylinder + 4 * 21);

  const glm::vec3 u = rotation * platform::kUp;
  const glm::vec3 x = rotation * platform::kRight;
  const glm::vec3 z = rotation * platform::kForward;
  // The height of 6 includes both caps. Taking off two radii leaves a cylinder of length 4, so the
  // caps are centred 2 above and 2 below the centre.
  const glm::vec3 top = centre + u * 2.0f, bottom = centre - u * 2.0f;
  // Start (0°), middle (90°) and end (180°) of each half circle, in drawing order.
  const struct {
    glm::vec3 start, middle, end;
  } halves[] = {
      {top + z, top + u, top - z},           // first plane
      {top + x, top + u, top - x},           // second plane (90 about y, then 90 about z)
      {bottom + x, bottom - u, bottom - x},  // second plane
      {bottom + z, bottom - u, bottom - z},  // first plane
  };
  for (std::size_t h = 0; h < 4; ++h) {
    const std::size_t first = kCylinder + h * 21;
    ExpectNear(Lines()[first].from, halves[h].start, "start");
    ExpectNear(Lines()[first + 10].to, halves[h].middle, "middle");
    ExpectNear(Lines()[first + 20].to, halves[h].end, "end");
  }
}

TEST_F(GizmosUtilsTest, CapsuleOfHeightTwiceItsRadiusHasAFlatCylinder) {
  const glm::vec3 centre(0, 5, 0);
  // 3 - 2 * 1.5 leaves no length for the cylinder, but its lines are still drawn, so the counts
  // and indices stay those of a normal capsule.
  GizmosUtils::DrawWireCapsule(centre, 1.5f, 3.0f, glm::quat(1, 0, 0, 0));
  ASSERT_EQ(Lines().size(), 4u + 42u + 84u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Lines()[i].from, Lines()[i].to);  // zero-length sides
  for (std::size_t i = 0; i < 21; ++i) {
    EXPECT_EQ(Lines()[4 + i].to, Lines()[25 + i].to);  // both circles coincide
    EXPECT_NEAR(Lines()[4 + i].to.y, centre.y, 1e-5f);
  }
  ExpectNear(Lines()[46 + 10].to, centre + glm::vec3(0, 1.5f, 0), "top");
  ExpectNear(Lines()[46 + 3 * 21 + 10].to, centre - glm::vec3(0, 1.5f, 0), "bottom");
}

TEST_F(GizmosUtilsTest, ArrowHeadLinesTurnBackFromTheTip) {
  GizmosUtils::DrawArrow({0, 0, 0}, {0, 0, 2}, 1.0f, 30.0f);
  ASSERT_EQ(Lines().size(), 3u);
  EXPECT_EQ(Lines()[0].from, glm::vec3(0, 0, 0));
  EXPECT_EQ(Lines()[0].to, glm::vec3(0, 0, 2));
  // 210° and 150° about +y applied to +z.
  ExpectNear(Lines()[1].to, {-0.5f, 0, 2 - 0.8660254f}, "first head");
  ExpectNear(Lines()[2].to, {0.5f, 0, 2 - 0.8660254f}, "second head");

  draw.Clear();
  const glm::vec3 from(1, 1, 1), to(1, 4, 5);  // any direction: heads 30° off the way back
  GizmosUtils::DrawArrow(from, to, 0.5f, 30.0f);
  ASSERT_EQ(Lines().size(), 3u);
  for (std::size_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(Lines()[i].from, to);
    EXPECT_NEAR(glm::distance(Lines()[i].to, to), 0.5f, 1e-5f);
    // Measured against the way back from the tip, so the check holds for a slanted arrow without
    // naming the plane the heads lie in.
    EXPECT_NEAR(platform::Angle(Lines()[i].to - to, from - to), 30.0f, 1e-3f);
  }
}

TEST_F(GizmosUtilsTest, ArrowWithNoDirectionDrawsOnlyItsZeroLengthLine) {
  GizmosUtils::DrawArrow({2, 3, 4}, {2, 3, 4}, 1.0f, 20.0f);
  // With equal ends there is no direction to turn, so the two head lines are left out and the
  // shaft alone remains.
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].from, Lines()[0].to);
}

}  // namespace
}  // namespace clackworks
