#pragma once
// TubeRenderer: a round tube through a list of points given in the object's own space, with
// `sides` faces around and optional end caps. Writing the points (or changing the shape
// fields) rebuilds the mesh at the next Mesh() read.
//
//   tube->SetPointCount(hangers.size());
//   tube->SetPoint(i, hanger->transform().LocalPosition());
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/mesh_data.h"
#include "platform/render/renderer.h"

namespace platform {

class TubeRenderer : public Renderer {
 public:
  float radius = 0.1f;
  int sides = 8;  // fewer than 3 are drawn as 3
  bool caps = true;

  const std::vector<glm::vec3>& Points() const { return points_; }
  void SetPoints(std::vector<glm::vec3> points);
  // In place, for points that move every frame: new points are at the origin; an index out of
  // range is ignored.
  void SetPointCount(std::size_t count);
  void SetPoint(std::size_t index, glm::vec3 point);

  // The tube in the object's own space: one ring of `sides` vertices per point (rings follow
  // the path without twisting), then the caps. Fewer than two distinct points give no mesh.
  const MeshData& Mesh() const;
  // Changes with every rebuild of the mesh, and no two meshes of any tubes share one.
  std::uint64_t MeshVersion() const {
    Mesh();
    return meshVersion_;
  }
  Bounds LocalBounds() const override;

 private:
  struct Shape {
    float radius;
    int sides;
    bool caps;
    friend bool operator==(const Shape&, const Shape&) = default;
  };
  Shape CurrentShape() const { return {radius, sides < 3 ? 3 : sides, caps}; }

  std::vector<glm::vec3> points_;
  mutable MeshData mesh_;
  mutable std::vector<glm::vec3> path_;  // storage for the build, kept: the points move each frame
  mutable Shape builtShape_{};
  mutable bool dirty_ = true;
  mutable std::uint64_t meshVersion_ = 0;
};

// Builds a tube mesh through `points` (see TubeRenderer::Mesh); `path` is storage for the
// points without repeats, kept by a caller that builds often.
void BuildTubeMesh(const std::vector<glm::vec3>& points, float radius, int sides, bool caps, MeshData& out,
                   std::vector<glm::vec3>& path);

}  // namespace platform
