/*
 * Checks the nearest-point query on a navigation mesh put together by hand from a rectangle and a
 * triangle. The fixture's mesh() fills the NavMesh held by its world, and the static
 * SamplePosition searches that same mesh, so each test starts with an empty one.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/physics/navmesh.h"
#include "tests/support/headless_world.h"

using namespace platform;

namespace {

class NavMeshSample : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;
  NavMesh& mesh() { return world.Get<NavMesh>(); }
};

TEST_F(NavMeshSample, WithoutAMeshEverySampleFailsAndClearsTheHit) {
  NavMeshHit hit;
  // Stale values go in first, so the test can tell a reset hit from one left untouched.
  hit.position = {1, 2, 3};
  hit.hit = true;
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1000.0f, NavMesh::AllAreas, &hit));
  EXPECT_FALSE(hit.hit);
  EXPECT_EQ(hit.position, glm::vec3(0));
  EXPECT_TRUE(std::isinf(hit.distance));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1.0f, NavMesh::AllAreas, nullptr));
}

TEST_F(NavMeshSample, FindsTheNearestSurfacePointWithinTheDistanceOnTheMaskedAreas) {
  mesh().AddRectangle({0, 0, 0}, {4, 4});                       // x, z in -2..2 at height 0, area 0
  mesh().AddTriangle({{10, 1, 0}, {12, 1, 0}, {10, 1, 2}, 3});  // area 3, at height 1
  struct Case {
    const char* name;
    glm::vec3 source;
    float maxDistance;
    int areaMask;
    bool found;
    glm::vec3 position;
  };
  // The limit is on straight-line distance: off the corner the gaps of 0.3 and 0.4 make 0.5,
  // within 1. With area 3 masked out, the rectangle is over 9 away, so nothing is found.
  const Case cases[] = {
      {"above the rectangle", {1, 0.5f, -1}, 1.0f, NavMesh::AllAreas, true, {1, 0, -1}},
      {"too high above it", {1, 1.5f, -1}, 1.0f, NavMesh::AllAreas, false, {}},
      {"beside its edge", {2.5f, 0, 0.3f}, 1.0f, NavMesh::AllAreas, true, {2, 0, 0.3f}},
      {"off its corner", {2.3f, 0, 2.4f}, 1.0f, NavMesh::AllAreas, true, {2, 0, 2}},
      {"at exactly the distance", {0, 1, 0}, 1.0f, NavMesh::AllAreas, true, {0, 0, 0}},
      {"nearer the triangle", {11, 1.2f, 0.5f}, 1.0f, NavMesh::AllAreas, true, {11, 1, 0.5f}},
      {"triangle's area masked out", {11, 1.2f, 0.5f}, 1.0f, 1 << 0, false, {}},
      {"triangle's area alone", {11, 1.2f, 0.5f}, 1.0f, 1 << 3, true, {11, 1, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(c.source, c.maxDistance, c.areaMask, &hit), c.found);
    if (!c.found) continue;
    EXPECT_NEAR(glm::distance(hit.position, c.position), 0, 1e-5f);
    EXPECT_NEAR(hit.distance, glm::distance(c.source, c.position), 1e-5f);
    // The triangle's corners as listed give a downward cross product, (0, -4, 0), yet its normal
    // must point up too.
    EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(0, 1, 0)), 0, 1e-5f);
  }
  mesh().Clear();
  EXPECT_FALSE(NavMesh::SamplePosition({1, 0, 1}, 1.0f, NavMesh::AllAreas, nullptr));
}

}  // namespace
