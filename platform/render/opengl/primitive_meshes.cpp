#include "platform/render/opengl/primitive_meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::gl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One point of the outline to be turned: AddLathe swings normal.x around with the radius and
// leaves normal.y upright.
struct ProfilePoint {
  float radius;
  float y;
  glm::vec2 normal;  // (outward, up)
};

// Positions and normals grow in step, so one index serves both. The normal must not be zero, since
// it is normalised here.
std::uint32_t AddVertex(MeshData& mesh, glm::vec3 position, glm::vec3 normal) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(glm::normalize(normal));
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

// A surface of revolution about y through the profile points, bottom to top, in `segments`
// steps around.
void AddLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (const ProfilePoint& p : profile) {
    // The last column repeats the first after a full turn, so 48 segments give rows of 49 vertices
    // and no index has to wrap.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 around{std::sin(a), 0, std::cos(a)};
      AddVertex(mesh, around * p.radius + glm::vec3(0, p.y, 0),
                around * p.normal.x + glm::vec3(0, p.normal.y, 0));
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t a = first + r * row + s, b = a + 1, c = a + row, d = c + 1;
      // At a pole the whole row falls on one point, so the triangle with two corners there has no
      // area and is left out. Rounding may put the radius just below 0, which the test covers too.
      if (profile[r].radius > 0) AddOutwardTriangle(mesh, a, b, c);
      if (profile[r + 1].radius > 0) AddOutwardTriangle(mesh, b, d, c);
    }
  }
}

// A flat disc at height y facing up (+1) or down (-1): a fan from its first rim point, so the
// polygon takes two triangles fewer than a fan from its centre would.
void AddDisc(MeshData& mesh, float radius, float y, float facing, int segments) {
  const glm::vec3 normal{0, facing, 0};
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (int s = 0; s < segments; ++s) {
    const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    AddVertex(mesh, {std::sin(a) * radius, y, std::cos(a) * radius}, normal);
  }
  for (std::uint32_t s = 1; s + 1 < static_cast<std::uint32_t>(segments); ++s)
    AddOutwardTriangle(mesh, first, first + s, first + s + 1);
}

// A hemisphere-topped profile: `rings` steps over a quarter circle around the centre height.
void AddArc(std::vector<ProfilePoint>& profile, float radius, float centerY, float fromAngle, float toAngle,
            int rings) {
  for (int i = 0; i <= rings; ++i) {
    const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(rings);
    const glm::vec2 n{std::cos(a), std::sin(a)};
    profile.push_back({radius * n.x, centerY + radius * n.y, n});
  }
}

// Steps from pole to pole: the finest level keeps its finer rings (the meridians bend the
// light of the highlight, close up); coarser levels step as finely along as around.
int RingsOf(int detail) { return detail == 0 ? 32 : std::max(SegmentsOf(detail) / 2, 2); }

MeshData Sphere(int detail) {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  AddArc(profile, 0.5f, 0, -kPi / 2, kPi / 2, RingsOf(detail));
  AddLathe(mesh, profile, SegmentsOf(detail));
  return mesh;
}

MeshData Capsule(int detail) {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  const int rings = std::max(RingsOf(detail) / 2, 1);
  // Both arcs keep their equator row, at y -0.5 and 0.5, and the lathe joins the two into the
  // straight side. Level 0 has 16 rings in each half.
  AddArc(profile, 0.5f, -0.5f, -kPi / 2, 0, rings);
  AddArc(profile, 0.5f, 0.5f, 0, kPi / 2, rings);
  AddLathe(mesh, profile, SegmentsOf(detail));
  return mesh;
}

MeshData Cylinder(int detail) {
  MeshData mesh;
  const int segments = SegmentsOf(detail);
  AddLathe(mesh, {{0.5f, -1, {1, 0}}, {0.5f, 1, {1, 0}}}, segments);
  // The discs have rim vertices of their own with vertical normals; sharing the side's would
  // smooth the lighting across the edge.
  AddDisc(mesh, 0.5f, 1, 1, segments);
  AddDisc(mesh, 0.5f, -1, -1, segments);
  return mesh;
}

MeshData Box() {
  MeshData mesh;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec3 n = axes[axis] * side;
      // Taking the other two axes in cyclic order makes u x v point along +axis, so
      // AddOutwardTriangle turns the faces on the -1 side.
      const glm::vec3 u = axes[(axis + 1) % 3] * 0.5f, v = axes[(axis + 2) % 3] * 0.5f;
      const glm::vec3 c = n * 0.5f;
      const std::uint32_t a = AddVertex(mesh, c - u - v, n);
      AddVertex(mesh, c + u - v, n);
      AddVertex(mesh, c + u + v, n);
      AddVertex(mesh, c - u + v, n);
      AddOutwardTriangle(mesh, a, a + 1, a + 2);
      AddOutwardTriangle(mesh, a, a + 2, a + 3);
    }
  }
  return mesh;
}

MeshData Quad() {
  MeshData mesh;
  const glm::vec3 n{0, 0, -1};
  const std::uint32_t a = AddVertex(mesh, {-0.5f, -0.5f, 0}, n);
  AddVertex(mesh, {0.5f, -0.5f, 0}, n);
  AddVertex(mesh, {0.5f, 0.5f, 0}, n);
  AddVertex(mesh, {-0.5f, 0.5f, 0}, n);
  AddOutwardTriangle(mesh, a, a + 1, a + 2);
  AddOutwardTriangle(mesh, a, a + 2, a + 3);
  return mesh;
}

}  // namespace

void AddOutwardTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec3 pa = mesh.positions[a], pb = mesh.positions[b], pc = mesh.positions[c];
  // Only the sign of the dot product counts, so the sum needs no normalising. The quad's corners
  // 0, 1, 2 give a cross product along +z against normals along -z, so b and c are swapped.
  const glm::vec3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
  // In a left-handed space, clockwise seen from outside means the plain cross product points out.
  if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

MeshData BuildPrimitiveMesh(MeshKind kind, int detail) {
  // RingsOf tests for exactly 0 while SegmentsOf clamps by itself: a detail of -1 passed on would
  // pair 48 segments with 24 rings instead of 32.
  detail = std::clamp(detail, 0, kDetailLevelCount - 1);
  switch (kind) {
    case MeshKind::Sphere:
      return Sphere(detail);
    case MeshKind::Cylinder:
      return Cylinder(detail);
    case MeshKind::Box:
      return Box();
    case MeshKind::Quad:
      return Quad();
    case MeshKind::Capsule:
      return Capsule(detail);
  }
  return {};
}

}  // namespace platform::gl
