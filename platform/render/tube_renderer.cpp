/*
 * Turns a tube's list of points into triangles and rebuilds them only when something changed. The
 * setters store points and raise a dirty flag; Mesh() compares that flag and the shape fields with
 * the last build, then has BuildTubeMesh sweep a ring of vertices along the path, join
 * neighbouring rings and close the ends. The scratch path and the mesh are members reused by each
 * build, so the reference Mesh() returns shows new contents after a later rebuild.
 */
#include "platform/render/tube_renderer.h"

#include <atomic>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Any unit vector perpendicular to the unit vector `t`.
glm::vec3 Perpendicular(glm::vec3 t) {
  // Crossing parallel vectors gives zero, which cannot be normalised, so a tangent close to the y
  // axis uses x instead: (0, 1, 0) gives (0, 0, 1).
  const glm::vec3 axis = std::abs(t.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  return glm::normalize(glm::cross(axis, t));
}

// The path with repeated points removed, so every segment has a direction.
void DistinctPoints(const std::vector<glm::vec3>& points, std::vector<glm::vec3>& out) {
  // Only neighbouring repeats go; a path that returns to an earlier point keeps it.
  out.clear();
  for (glm::vec3 p : points)
    if (out.empty() || glm::distance(out.back(), p) > 1e-6f) out.push_back(p);
}

// Versions of built meshes, unique across all tubes: the renderer tells an unchanged mesh by
// its version alone.
std::atomic<std::uint64_t> last_mesh_version{0};

// The ring is copied rather than shared because its vertices carry outward side normals, while a
// cap needs one flat normal.
void AddCap(MeshData& out, glm::vec3 center, glm::vec3 normal, std::size_t ringStart, int sides,
            bool reverse) {
  const auto centerIndex = static_cast<std::uint32_t>(out.positions.size());
  out.positions.push_back(center);
  out.normals.push_back(normal);
  const auto first = static_cast<std::uint32_t>(out.positions.size());
  for (int j = 0; j < sides; ++j) {
    out.positions.push_back(out.positions[ringStart + static_cast<std::size_t>(j)]);
    out.normals.push_back(normal);
  }
  for (int j = 0; j < sides; ++j) {
    const std::uint32_t a = first + static_cast<std::uint32_t>(j);
    const std::uint32_t b = first + static_cast<std::uint32_t>((j + 1) % sides);
    if (reverse) out.indices.insert(out.indices.end(), {centerIndex, b, a});
    else out.indices.insert(out.indices.end(), {centerIndex, a, b});
  }
}

}  // namespace

void BuildTubeMesh(const std::vector<glm::vec3>& points, float radius, int sides, bool caps, MeshData& out,
                   std::vector<glm::vec3>& path) {
  out.Clear();
  DistinctPoints(points, path);
  if (path.size() < 2) return;
  if (sides < 3) sides = 3;
  const std::size_t n = path.size();

  // Tangents: along the neighbouring points; rings turn with the path by parallel transport.
  glm::vec3 normal{0};
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec3 ahead = path[i + 1 < n ? i + 1 : i];
    const glm::vec3 behind = path[i > 0 ? i - 1 : i];
    glm::vec3 tangent = glm::normalize(ahead - behind);
    // Where the path doubles straight back, both neighbours coincide and the difference has no
    // direction; the incoming segment does. The first point has two distinct neighbours, so index
    // -1 is not reached.
    if (!std::isfinite(tangent.x)) tangent = glm::normalize(path[i] - path[i - 1]);
    if (i == 0) {
      normal = Perpendicular(tangent);
    } else {
      // Removes the part of the previous normal that lies along the new tangent. Almost nothing
      // remains if the path turns straight into that normal, hence the fresh perpendicular.
      const glm::vec3 carried = normal - glm::dot(normal, tangent) * tangent;
      normal = glm::length(carried) > 1e-5f ? glm::normalize(carried) : Perpendicular(tangent);
    }
    const glm::vec3 binormal = glm::cross(tangent, normal);
    for (int j = 0; j < sides; ++j) {
      const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / static_cast<float>(sides);
      const glm::vec3 dir = std::cos(a) * normal + std::sin(a) * binormal;
      out.positions.push_back(path[i] + radius * dir);
      out.normals.push_back(dir);
    }
  }
  const auto s = static_cast<std::uint32_t>(sides);
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    for (std::uint32_t j = 0; j < s; ++j) {
      // The modulo closes the ring: with 8 sides, i = 0 and j = 7 give a = 7, b = 0, c = 15, d =
      // 8.
      const std::uint32_t a = i * s + j, b = i * s + (j + 1) % s;
      const std::uint32_t c = a + s, d = b + s;
      out.indices.insert(out.indices.end(), {a, b, c, b, d, c});
    }
  }
  if (caps) {
    // Both rings run the same way round the tangent, so the start cap needs the opposite winding
    // to face outward.
    AddCap(out, path.front(), glm::normalize(path.front() - path[1]), 0, sides, true);
    AddCap(out, path.back(), glm::normalize(path.back() - path[n - 2]),
           (n - 1) * static_cast<std::size_t>(sides), sides, false);
  }
}

void TubeRenderer::SetPoints(std::vector<glm::vec3> points) {
  points_ = std::move(points);
  dirty_ = true;
}

void TubeRenderer::SetPointCount(std::size_t count) {
  if (count == points_.size()) return;
  points_.resize(count, glm::vec3(0));
  dirty_ = true;
}

void TubeRenderer::SetPoint(std::size_t index, glm::vec3 point) {
  if (index >= points_.size() || points_[index] == point) return;
  points_[index] = point;
  dirty_ = true;
}

const MeshData& TubeRenderer::Mesh() const {
  const Shape shape = CurrentShape();
  // The shape fields are public and raise no flag, so they are compared here.
  if (dirty_ || !(shape == builtShape_)) {
    BuildTubeMesh(points_, shape.radius, shape.sides, shape.caps, mesh_, path_);
    builtShape_ = shape;
    dirty_ = false;
    meshVersion_ = ++last_mesh_version;
  }
  return mesh_;
}

Bounds TubeRenderer::LocalBounds() const { return Expanded(BoundsOfPoints(points_), radius); }

}  // namespace platform
