// Geometry built on the CPU: primitive meshes and line strips.
#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/render/opengl/primitive_meshes.h"
#include "platform/render/opengl/strip_geometry.h"

using namespace platform;

namespace opengl_test {
namespace {

TEST(PrimitiveMeshTest, EveryPrimitiveFillsItsBoundsAndWindsClockwiseFromOutside) {
  for (MeshKind kind :
       {MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Box, MeshKind::Quad, MeshKind::Capsule}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const MeshData mesh = gl::BuildPrimitiveMesh(kind);
    ASSERT_GT(mesh.TriangleCount(), 0);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    glm::vec3 min(1e9f), max(-1e9f);
    for (const glm::vec3& p : mesh.positions) {
      min = glm::min(min, p);
      max = glm::max(max, p);
    }
    const Bounds bounds = PrimitiveBounds(kind);
    EXPECT_NEAR(glm::distance(min, bounds.Min()), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(max, bounds.Max()), 0, 1e-4f);
    // Clockwise seen from outside, in a left-handed space: the plain cross product of the edges
    // points the way the normals do. The centre lies behind every face of these convex shapes.
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
      const glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                      c = mesh.positions[mesh.indices[t + 2]];
      const glm::vec3 cross = glm::cross(b - a, c - a);
      if (glm::length(cross) < 1e-9f) continue;
      ASSERT_GT(glm::dot(cross, mesh.normals[mesh.indices[t]]), 0) << "triangle " << t / 3;
      if (kind != MeshKind::Quad) {
        ASSERT_GT(glm::dot(cross, (a + b + c) / 3.0f), 0) << "triangle " << t / 3;
      }
    }
  }
}

TEST(PrimitiveMeshTest, TheQuadFacesTheDefaultCamera) {
  const MeshData quad = gl::BuildPrimitiveMesh(MeshKind::Quad);
  for (glm::vec3 n : quad.normals) EXPECT_EQ(n, glm::vec3(0, 0, -1));
}

TEST(StripGeometryTest, ARibbonFacesTheCameraWithTheWidthAndColoursOfItsPoints) {
  const std::vector<gl::StripPoint> points = {
      {{0, 0, 0}, 2, {1, 0, 0, 1}}, {{4, 0, 0}, 1, {0, 1, 0, 1}}, {{8, 0, 0}, 1, {0, 0, 1, 1}}};
  std::vector<gl::Quad> quads;
  gl::BuildStrip(points, {4, 0, -10}, quads);
  ASSERT_EQ(quads.size(), 2u);
  // Across the line and facing the camera: the ribbon spreads along y.
  EXPECT_NEAR(glm::distance(quads[0][0].position, quads[0][1].position), 2.0f, 1e-5f);
  EXPECT_NEAR(std::abs(quads[0][1].position.y - quads[0][0].position.y), 2.0f, 1e-5f);
  EXPECT_NEAR(quads[0][0].position.z, 0.0f, 1e-5f);
  // Neighbouring quads share their cross-section: one continuous strip.
  EXPECT_EQ(quads[0][2].position, quads[1][1].position);
  EXPECT_EQ(quads[0][3].position, quads[1][0].position);
  EXPECT_EQ(quads[0][0].color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(quads[0][2].color, glm::vec4(0, 1, 0, 1));
}

TEST(StripGeometryTest, ABreakSplitsTheStripAndShortInputsDrawNothing) {
  std::vector<gl::Quad> quads;
  gl::BuildStrip({{{0, 0, 0}}}, {0, 0, -10}, quads);
  EXPECT_TRUE(quads.empty());
  std::vector<gl::StripPoint> points = {{{0, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}}, {{3, 0, 0}}};
  points[2].breakBefore = true;
  gl::BuildStrip(points, {0, 0, -10}, quads);
  EXPECT_EQ(quads.size(), 2u);
  // Repeated points (no length) still give parameters from 0 to 1.
  EXPECT_EQ(gl::LengthFractions({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}), (std::vector<float>{0, 0.5f, 1}));
  EXPECT_EQ(gl::LengthFractions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}), (std::vector<float>{0, 0.25f, 1}));
}

}  // namespace
}  // namespace opengl_test
