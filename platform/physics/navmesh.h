#pragma once
// NavMesh: the walkable surface of one world (world.Get<NavMesh>()), as a list of triangles,
// each in one area (0..31). With no triangles every query fails. SamplePosition finds the
// point of the surface nearest to a source point, within a distance, on the areas of a mask:
//   NavMeshHit hit;
//   if (NavMesh::SamplePosition(p, 1.0f, NavMesh::AllAreas, &hit)) use(hit.position);
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct NavMeshTriangle {
  glm::vec3 a{0.0f}, b{0.0f}, c{0.0f};
  int area = 0;
};

struct NavMeshHit {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;  // from the source; infinity when nothing was found
  int mask = 0;           // the area bit of the triangle found
  bool hit = false;
};

class NavMesh {
 public:
  static constexpr int AllAreas = -1;

  void AddTriangle(const NavMeshTriangle& triangle) { triangles_.push_back(triangle); }
  // A flat rectangle at height `center.y`, `size.x` wide along x and `size.y` deep along z.
  void AddRectangle(glm::vec3 center, glm::vec2 size, int area = 0);
  void Clear() { triangles_.clear(); }
  const std::vector<NavMeshTriangle>& Triangles() const { return triangles_; }

  // The nearest surface point within maxDistance (inclusive). On failure `out` reads
  // hit = false, position (0, 0, 0) and distance infinity.
  bool Sample(glm::vec3 source, float maxDistance, int areaMask, NavMeshHit* out) const;

  // Facade over the current world.
  static bool SamplePosition(glm::vec3 source, float maxDistance, int areaMask, NavMeshHit* out);

 private:
  std::vector<NavMeshTriangle> triangles_;
};

}  // namespace platform
