/*
 * Checks the mesh built around a path: the placement and number of its vertices, the winding of
 * its triangles, and the paths that are too short to give one. The vertices start with one ring of
 * `sides` per path point, in path order, which lets the tests index them directly. A small radius
 * and six sides keep the expected counts easy to compute.
 */
#include "platform/render/tube_renderer.h"

#include <gtest/gtest.h>

#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

// The distance from p to the polyline through `points`.
float DistanceToPath(glm::vec3 p, const std::vector<glm::vec3>& points) {
  // Returned unchanged when the path has fewer than two points.
  float best = 1e9f;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec3 a = points[i], ab = points[i + 1] - a;
    // The nearest spot on the segment, clamped to its ends. Neighbouring points must differ, since
    // the squared segment length is the divisor.
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    best = std::min(best, glm::distance(p, a + t * ab));
  }
  return best;
}

class Tube : public ::testing::Test {
 protected:
  HeadlessWorld world;
  TubeRenderer* tube = world.Create("line")->AddComponent<TubeRenderer>([](TubeRenderer& t) {
    t.radius = 0.2f;
    t.sides = 6;
  });
};

TEST_F(Tube, RingsSitOnTheRadiusAroundEachPointAndFollowNewPoints) {
  const std::vector<glm::vec3> bent{{0, 0, 0}, {1, 0.3f, 0}, {2, 0, 0}, {2, 0, 1}};
  tube->SetPoints(bent);
  const MeshData& mesh = tube->Mesh();
  // Four rings of 6, plus 7 separate vertices for each of the two caps: 24 + 14 = 38.
  EXPECT_EQ(mesh.VertexCount(), 4 * 6 + 2 * (6 + 1));
  for (int ring = 0; ring < 4; ++ring)
    for (int side = 0; side < 6; ++side)
      EXPECT_NEAR(glm::distance(mesh.positions[static_cast<std::size_t>(ring * 6 + side)],
                                bent[static_cast<std::size_t>(ring)]),
                  0.2f, 1e-5f);

  std::vector<glm::vec3> moved = tube->Points();
  moved[3] = {5, 5, 5};
  tube->SetPoints(moved);
  // Index 18 is 3 * 6, the first vertex of the fourth ring.
  EXPECT_NEAR(glm::distance(tube->Mesh().positions[18], glm::vec3(5, 5, 5)), 0.2f, 1e-5f);

  // Changing the fields is enough: the next Mesh() call reflects them without setting the points
  // again.
  tube->caps = false;
  tube->radius = 0.5f;
  EXPECT_EQ(tube->Mesh().VertexCount(), 4 * 6);
  EXPECT_NEAR(glm::distance(tube->Mesh().positions[0], glm::vec3(0)), 0.5f, 1e-5f);
}

TEST_F(Tube, EveryTriangleFacesOutward) {
  const std::vector<glm::vec3> path{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
  tube->SetPoints(path);
  const MeshData& mesh = tube->Mesh();
  ASSERT_GT(mesh.TriangleCount(), 0);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                    c = mesh.positions[mesh.indices[i + 2]];
    // The cross product's direction depends on the winding, so a flipped triangle would point
    // against its vertex normals and give a negative dot product.
    const glm::vec3 faceNormal = glm::cross(b - a, c - a);
    const glm::vec3 vertexNormal =
        mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] + mesh.normals[mesh.indices[i + 2]];
    EXPECT_GT(glm::dot(faceNormal, vertexNormal), 0) << "triangle " << i / 3;
  }
  // Corners must not bulge beyond the radius.
  for (const glm::vec3& p : mesh.positions) EXPECT_LE(DistanceToPath(p, path), 0.2f + 1e-5f);
}

TEST_F(Tube, TooFewDistinctPointsGiveNoMesh) {
  for (const auto& points : {std::vector<glm::vec3>{}, std::vector<glm::vec3>{{1, 1, 1}},
                             std::vector<glm::vec3>{{1, 1, 1}, {1, 1, 1}}}) {
    tube->SetPoints(points);
    EXPECT_TRUE(tube->Mesh().Empty()) << points.size() << " points";
  }
  tube->SetPoints({{0, 0, 0}, {0, 0, 0}, {0, 1, 0}});
  // The repeated point collapses, leaving two rings and two caps: 12 + 14 = 26.
  EXPECT_EQ(tube->Mesh().VertexCount(), 2 * 6 + 2 * 7);
}

}  // namespace
