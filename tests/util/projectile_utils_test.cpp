#include "util/projectile_utils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/physics.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

class ProjectileUtilsTest : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;

  // Where a body launched at `velocity` from `start` is when it has covered the horizontal
  // distance to `end`, under the current gravity.
  static glm::vec3 Landing(glm::vec3 start, glm::vec3 end, glm::vec3 velocity) {
    const glm::vec2 flat(end.x - start.x, end.z - start.z);
    const float t = glm::length(flat) / glm::length(glm::vec2(velocity.x, velocity.z));
    return start + velocity * t + 0.5f * platform::Physics::Gravity() * t * t;
  }
};

TEST_F(ProjectileUtilsTest, VelocityCarriesTheBodyThroughTheTarget) {
  const struct {
    glm::vec3 start, end;
    float angle;
  } cases[] = {
      {{0, 0, 0}, {10, 0, 0}, 45},
      {{1, 2, 3}, {4, 3, 7}, 60},    // higher target, diagonal heading
      {{0, 5, 0}, {-6, 0, -2}, 20},  // lower target, heading with -x
      {{0, 0, 0}, {-10, 0, 0}, 30},  // exactly along -x
  };
  for (const auto& c : cases) {
    const glm::vec3 v = ProjectileUtils::GetVelocity(c.start, c.end, c.angle);
    ASSERT_GT(glm::length(v), 0.0f);
    const glm::vec3 landing = Landing(c.start, c.end, v);
    EXPECT_NEAR(glm::distance(landing, c.end), 0.0f, 1e-3f) << "angle " << c.angle;
    // Launched at the angle above the horizontal.
    const float elevation = std::atan2(v.y, glm::length(glm::vec2(v.x, v.z))) * 57.29578f;
    EXPECT_NEAR(elevation, c.angle, 1e-3f);
  }
}

TEST_F(ProjectileUtilsTest, SpeedFollowsThePhysicsGravity) {
  // d = 10, 45 degrees, level target: s² = 100 g / (-10) = 98.1.
  EXPECT_NEAR(ProjectileUtils::CalculateSpeedFromAngle({0, 0, 0}, {10, 0, 0}, 45), std::sqrt(98.1f), 1e-4f);
  platform::Physics::SetGravity({0, -19.62f, 0});
  EXPECT_NEAR(ProjectileUtils::CalculateSpeedFromAngle({0, 0, 0}, {10, 0, 0}, 45), std::sqrt(196.2f), 1e-3f);
}

TEST_F(ProjectileUtilsTest, TargetsOnOrAboveTheLaunchLineGiveZero) {
  const struct {
    glm::vec3 end;
    float angle;
  } cases[] = {
      {{10, 10, 0}, 45},  // on the line: division by zero
      {{10, 11, 0}, 45},  // above it
      {{0, 5, 0}, 45},    // straight above: no horizontal distance
      {{0, -5, 0}, 45},   // straight below
      {{10, 0, 0}, -10},  // launched downwards at a level target
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProjectileUtils::GetVelocity({0, 0, 0}, c.end, c.angle), glm::vec3(0.0f)) << c.end.y;
}

TEST_F(ProjectileUtilsTest, DirectionIsTheLiftedHorizontalHeading) {
  const glm::vec3 heading = glm::normalize(glm::vec3(3, 0, 4));
  const glm::vec3 v = ProjectileUtils::ConvertSpeedToVector3(2.0f, {1, 1, 1}, {4, 9, 5}, 30);
  const glm::vec3 expected =
      2.0f * (std::cos(0.5235988f) * heading + std::sin(0.5235988f) * glm::vec3(0, 1, 0));
  EXPECT_NEAR(glm::distance(v, expected), 0.0f, 1e-5f);
  // No horizontal direction: the +x heading stays.
  const glm::vec3 up = ProjectileUtils::ConvertSpeedToVector3(2.0f, {0, 0, 0}, {0, 3, 0}, 90);
  EXPECT_NEAR(glm::distance(up, glm::vec3(0, 2, 0)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace clackworks
