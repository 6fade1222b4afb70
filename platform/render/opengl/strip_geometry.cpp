/*
 * Builds camera-facing ribbons and measures how far along a polyline each point lies. BuildStrip
 * walks the points once, working out each cross-section one point ahead and sharing it between the
 * two quads that meet there. LengthFractions works on its own, on bare positions.
 */
#include "platform/render/opengl/strip_geometry.h"

namespace platform::gl {
namespace {

// The fallback replaces vectors too short to have a usable direction, where dividing would give
// NaN or noise.
glm::vec3 SafeNormalize(glm::vec3 v, glm::vec3 fallback) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}

}  // namespace

void LengthFractions(const std::vector<glm::vec3>& points, std::vector<float>& t) {
  t.assign(points.size(), 0.0f);
  if (points.size() < 2) return;
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    total += glm::distance(points[i - 1], points[i]);
    t[i] = total;
  }
  // Points at x = 0, 1 and 4 give 0, 0.25 and 1. Three coinciding points have no length and get 0,
  // 0.5 and 1 by index.
  for (std::size_t i = 0; i < points.size(); ++i)
    t[i] = total > 1e-6f ? t[i] / total : static_cast<float>(i) / static_cast<float>(points.size() - 1);
}

std::vector<float> LengthFractions(const std::vector<glm::vec3>& points) {
  std::vector<float> t;
  LengthFractions(points, t);
  return t;
}

void BuildStrip(const std::vector<StripPoint>& points, glm::vec3 cameraPosition, std::vector<Quad>& out) {
  const std::size_t n = points.size();
  if (n < 2) return;
  // The cross-section at each point: across the local direction, facing the camera. Each one
  // leans on the one before (where the direction gives none), so they are made in order, the
  // next one ahead of each segment.
  glm::vec3 lastSide{0, 1, 0};
  auto side = [&](std::size_t i) {
    const bool joinedBefore = i > 0 && !points[i].breakBefore;
    const bool joinedAfter = i + 1 < n && !points[i + 1].breakBefore;
    const glm::vec3 behind = joinedBefore ? points[i - 1].position : points[i].position;
    const glm::vec3 ahead = joinedAfter ? points[i + 1].position : points[i].position;
    // An inner point takes the direction from its previous to its next neighbour, which averages
    // the corner. At an end or a break only the joined neighbour counts.
    const glm::vec3 tangent = SafeNormalize(ahead - behind, glm::vec3(1, 0, 0));
    const glm::vec3 toCamera = SafeNormalize(cameraPosition - points[i].position, glm::vec3(0, 0, -1));
    // The cross product vanishes where the strip runs straight at the camera; reusing the last
    // side keeps the ribbon from twisting there.
    lastSide = SafeNormalize(glm::cross(tangent, toCamera), lastSide);
    return lastSide * (points[i].width * 0.5f);
  };
  glm::vec3 here = side(0);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const glm::vec3 next = side(i + 1);
    const glm::vec3 at = here;
    // This moves on before the break test, so a piece that starts after a gap uses its own first
    // cross-section.
    here = next;
    if (points[i + 1].breakBefore) continue;
    const StripPoint& a = points[i];
    const StripPoint& b = points[i + 1];
    // Corners 0 and 1 lie at point a and 2 and 3 at point b, so recolouring the last two makes the
    // colour run along the segment.
    Quad quad = MakeQuad({a.position - at, a.position + at, b.position + next, b.position - next}, {0, 0},
                         {1, 1}, a.color, QuadKind::Textured);
    quad[2].color = b.color;
    quad[3].color = b.color;
    out.push_back(quad);
  }
}

}  // namespace platform::gl
