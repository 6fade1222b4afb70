/*
 * Answers nearest-point queries on a list of triangles. A query walks the whole list, reduces each
 * triangle that the area mask admits to its point nearest to the source, and keeps the closest one
 * within the limit, so the cost grows with the triangle count. Rectangles become two triangles and
 * take the same path; the static entry point forwards to the mesh of the current world.
 */
#include "platform/physics/navmesh.h"

#include <limits>

#include "platform/core/space.h"
#include "platform/core/world.h"
#include "platform/physics/layers.h"

namespace platform {
namespace {

// The point of triangle abc nearest to p, by the region of p against the triangle's features.
glm::vec3 ClosestOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  glm::vec3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  glm::vec3 bp = p - b;
  float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  // Edge ab. With a = (0, 0, 0), b = (4, 0, 0), c = (0, 0, 4) and p = (1, 2, -1), d1 = 4, d3 = -12
  // and vc = -64, so the point is a + ab * 4/16 = (1, 0, 0).
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  glm::vec3 cp = p - c;
  float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  float denom = va + vb + vc;
  if (denom == 0.0f) return a;  // a degenerate triangle
  float v = vb / denom, w = vc / denom;
  return a + ab * v + ac * w;
}

}  // namespace

void NavMesh::AddRectangle(glm::vec3 center, glm::vec2 size, int area) {
  glm::vec3 hx(size.x * 0.5f, 0.0f, 0.0f), hz(0.0f, 0.0f, size.y * 0.5f);
  glm::vec3 p00 = center - hx - hz, p10 = center + hx - hz, p11 = center + hx + hz, p01 = center - hx + hz;
  // For positive sizes both triangles wind so that cross(b - a, c - a) points up.
  triangles_.push_back({p00, p01, p11, area});
  triangles_.push_back({p00, p11, p10, area});
}

bool NavMesh::Sample(glm::vec3 source, float maxDistance, int areaMask, NavMeshHit* out) const {
  NavMeshHit best;
  best.distance = std::numeric_limits<float>::infinity();
  for (const NavMeshTriangle& t : triangles_) {
    if (!LayerInMask(t.area, areaMask)) continue;
    glm::vec3 point = ClosestOnTriangle(source, t.a, t.b, t.c);
    float distance = glm::distance(point, source);
    // The limit is inclusive, and on equal distances the earlier triangle stays.
    if (distance > maxDistance || distance >= best.distance) continue;
    best.position = point;
    best.normal = NormalizeOrZero(glm::cross(t.b - t.a, t.c - t.a));
    if (best.normal.y < 0.0f) best.normal = -best.normal;
    best.distance = distance;
    best.mask = t.area >= 0 && t.area < kLayerCount ? static_cast<int>(1u << t.area) : 0;
    best.hit = true;
  }
  if (out) *out = best;
  return best.hit;
}

bool NavMesh::SamplePosition(glm::vec3 source, float maxDistance, int areaMask, NavMeshHit* out) {
  return World::Current().Get<NavMesh>().Sample(source, maxDistance, areaMask, out);
}

}  // namespace platform
