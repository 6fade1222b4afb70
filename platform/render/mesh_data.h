#pragma once
// MeshData: triangles built on the CPU (tube meshes), ready to upload. Front faces wind
// clockwise seen from outside, as left-handed spaces usually draw them.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;      // one per position, unit length
  std::vector<std::uint32_t> indices;  // three per triangle

  int VertexCount() const { return static_cast<int>(positions.size()); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  bool Empty() const { return positions.empty(); }
  void Clear() {
    positions.clear();
    normals.clear();
    indices.clear();
  }
};

}  // namespace platform
