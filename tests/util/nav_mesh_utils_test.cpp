/*
 * Checks the search for a random navigation mesh point around a center: success near a mesh,
 * failure far from one, and the distance limit between candidate and mesh. Each test adds its own
 * rectangle to the mesh of a fresh world.
 */
#include "util/nav_mesh_utils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/navmesh.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

class NavMeshUtilsTest : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;
  platform::NavMesh& mesh = world.Get<platform::NavMesh>();
};

TEST_F(NavMeshUtilsTest, FindsAMeshPointNearTheCenter) {
  mesh.AddRectangle({10, 0, 0}, {4, 4});
  platform::Random::InitState(3);
  for (int i = 0; i < 20; ++i) {
    // 99 lies outside the bounds checked below, so a result that was never written fails.
    glm::vec3 result(99);
    ASSERT_TRUE(NavMeshUtils::RandomPoint({10, 0.5f, 0}, 2.0f, result));
    EXPECT_FLOAT_EQ(result.y, 0.0f);  // on the surface
    EXPECT_LE(std::abs(result.x - 10), 2.0f);
    EXPECT_LE(std::abs(result.z), 2.0f);
  }
}

TEST_F(NavMeshUtilsTest, GivesUpWithZeroAfterExactlyThirtySamples) {
  mesh.AddRectangle({100, 0, 0}, {4, 4});  // far from the center
  platform::RandomGenerator expected = platform::Random::Generator();
  // Advances a copy by the expected number of samples; the last check then matches only if the
  // real search drew exactly as many.
  for (int i = 0; i < NavMeshUtils::kAttempts; ++i) expected.InsideUnitSphere();

  // Starts nonzero to prove that failure overwrites the result.
  glm::vec3 result(5, 6, 7);
  EXPECT_FALSE(NavMeshUtils::RandomPoint({0, 0, 0}, 3.0f, result));
  EXPECT_EQ(result, glm::vec3(0.0f));
  EXPECT_EQ(platform::Random::Generator().NextUInt(), expected.NextUInt());
}

TEST_F(NavMeshUtilsTest, ACandidateJustWithinOneUnitOfTheMeshCounts) {
  mesh.AddRectangle({0, 0, 0}, {2, 2});
  glm::vec3 result(0);
  EXPECT_TRUE(NavMeshUtils::RandomPoint({0.5f, 1.0f, 0}, 0.0f, result));  // range 0: the center itself
  EXPECT_EQ(result, glm::vec3(0.5f, 0, 0));
  EXPECT_FALSE(NavMeshUtils::RandomPoint({0.5f, 1.01f, 0}, 0.0f, result));
}

}  // namespace
}  // namespace clackworks
