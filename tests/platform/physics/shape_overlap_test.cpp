// The pair tests behind trigger contacts and sphere overlaps.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/space.h"
#include "platform/physics/shape.h"

using namespace platform;

namespace {

// Takes half extents, so the default box has sides of length 1; the default rotation is the
// identity, with w first.
Shape UnitBox(glm::vec3 center, glm::quat rotation = glm::quat(1, 0, 0, 0),
              glm::vec3 half = glm::vec3(0.5f)) {
  return Shape::OrientedBox(center, glm::mat3_cast(rotation), half);
}

TEST(ShapesOverlap, PairsOfEveryKindMeetAtTheirSurfaces) {
  // A unit box turned this way points an edge along x, reaching sqrt(0.5), about 0.707, from its
  // centre instead of 0.5.
  const glm::quat turned45 = EulerToQuat({0, 0, 45});
  struct Case {
    const char* name;
    Shape first, second;
    bool overlap;
  };
  // Touching counts as overlap. The close pairs bracket the exact limit: a turned box meets a
  // straight one up to 0.5 + 0.707 = 1.207 apart, so 1.2 overlaps and 1.25 does not; two facing
  // edges meet up to 1.414, between 1.38 and 1.45. On the corner diagonal, a sphere centre at 0.78
  // is 0.28 * sqrt(3) = 0.485 from the corner, within its radius of 0.5, while 0.8 gives 0.52. The
  // capsule at height 0.75 reaches down to 0.65, below the turned corner at 0.707.
  const Case cases[] = {
      {"spheres touching", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2, 0, 0}, 1), true},
      {"spheres apart", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2.01f, 0, 0}, 1), false},
      {"capsules crossing", Shape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.1f),
       Shape::Capsule({0, -2, 0.15f}, {0, 2, 0.15f}, 0.1f), true},
      {"capsules parallel apart", Shape::Capsule({-2, 0, 0}, {2, 0, 0}, 0.1f),
       Shape::Capsule({-2, 0.3f, 0}, {2, 0.3f, 0}, 0.1f), false},
      {"sphere near a capsule end", Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
       Shape::Sphere({0, 2.9f, 0}, 0.5f), true},
      {"sphere beyond a capsule end", Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
       Shape::Sphere({0, 3.1f, 0}, 0.5f), false},
      {"sphere at a box face", UnitBox({0, 0, 0}), Shape::Sphere({1, 0, 0}, 0.5f), true},
      {"sphere off a box corner", UnitBox({0, 0, 0}), Shape::Sphere({0.9f, 0.9f, 0}, 0.5f), false},
      // Along the diagonal, where the box's bounding ball is nearest its surface.
      {"sphere touching a box corner", UnitBox({0, 0, 0}), Shape::Sphere(glm::vec3(0.78f), 0.5f), true},
      {"sphere just past a box corner", UnitBox({0, 0, 0}), Shape::Sphere(glm::vec3(0.8f), 0.5f), false},
      {"sphere inside a box", UnitBox({0, 0, 0}, turned45, glm::vec3(5)), Shape::Sphere({1, 1, 1}, 0.1f),
       true},
      {"capsule through a box without an end inside", UnitBox({0, 0, 0}),
       Shape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.01f), true},
      {"capsule passing over a box", UnitBox({0, 0, 0}), Shape::Capsule({-3, 0.7f, 0}, {3, 0.7f, 0}, 0.1f),
       false},
      {"capsule over a turned box reaches its corner", UnitBox({0, 0, 0}, turned45),
       Shape::Capsule({-3, 0.75f, 0}, {3, 0.75f, 0}, 0.1f), true},
      {"boxes apart on a face axis", UnitBox({0, 0, 0}), UnitBox({1.1f, 0, 0}), false},
      {"boxes sharing a face", UnitBox({0, 0, 0}), UnitBox({1, 0, 0}), true},
      {"turned box corner into a box", UnitBox({0, 0, 0}), UnitBox({1.2f, 0, 0}, turned45), true},
      {"turned box corner short of a box", UnitBox({0, 0, 0}), UnitBox({1.25f, 0, 0}, turned45), false},
      // An edge along z facing an edge along y: only their cross product (x) separates them.
      {"edges crossed apart", UnitBox({0, 0, 0}, turned45), UnitBox({1.45f, 0, 0}, EulerToQuat({0, 45, 0})),
       false},
      {"edges crossed into each other", UnitBox({0, 0, 0}, turned45),
       UnitBox({1.38f, 0, 0}, EulerToQuat({0, 45, 0})), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShapesOverlap(c.first, c.second), c.overlap);
    // The answer must not depend on the order of the arguments, so each mixed pair, such as box
    // and sphere, is also tried the other way round.
    EXPECT_EQ(ShapesOverlap(c.second, c.first), c.overlap);
  }
}

}  // namespace
