/*
 * Setters and enabling both end in Rebuild, which writes the width and then compares a record of
 * its last write with the line's current state. Points are refilled only on a mismatch. Line()
 * supplies the renderer and clears that record whenever it has to look the renderer up.
 */
#include "fx/fx_line_renderer_circle.h"

#include <cstring>
#include <span>
#include <vector>

#include "platform/core/inspector.h"
#include "platform/core/space.h"

namespace clackworks {
namespace {

std::uint32_t Bits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

platform::LineRenderer* FXLineRendererCircle::Line() {
  if (!lineRenderer) {
    lineRenderer = GetComponent<platform::LineRenderer>();
    built_ = {};  // whatever line this is, this circle has not written it
  }
  return lineRenderer.get();
}

void FXLineRendererCircle::SetVertexCount(int value) {
  vertexCount = value;
  Rebuild();
}

void FXLineRendererCircle::SetLineWitdh(float value) {
  lineWidth = value;
  Rebuild();
}

void FXLineRendererCircle::SetRadius(float value) {
  radius = value;
  Rebuild();
}

void FXLineRendererCircle::OnEnable() {
  if (platform::LineRenderer* line = Line()) {
    line->loop = true;
    line->useWorldSpace = false;
  }
  Rebuild();
}

void FXLineRendererCircle::Rebuild() {
  platform::LineRenderer* line = Line();
  // Without a renderer the values just stay stored; a later rebuild that finds one applies them.
  if (!line) return;
  // Set before the early return, so a width change takes effect even when the points are kept.
  line->widthMultiplier = lineWidth;
  const std::uint32_t radiusBits = Bits(radius);
  if (built_.valid && built_.positionsVersion == line->PositionsVersion() &&
      built_.vertexCount == vertexCount && built_.radiusBits == radiusBits)
    return;
  const std::span<glm::vec3> points = line->EditPositions(vertexCount);
  // Kept unit circle points: a rebuild is a multiply per coordinate.
  const std::vector<glm::vec2>& unit = platform::UnitCirclePoints(static_cast<int>(points.size()));
  // The unit circle's y becomes local z: with radius 2, unit point (0, 1) lands at (0, 0, 2).
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = {radius * unit[i].x, 0.0f, radius * unit[i].y};
  // Read the version after EditPositions, so this circle's own edit is not taken for someone
  // else's next time.
  built_ = {true, line->PositionsVersion(), vertexCount, radiusBits};
}

void FXLineRendererCircle::Describe(platform::Inspector& inspector) {
  int count = vertexCount;
  float width = lineWidth;
  float r = radius;
  inspector.Field("VertexCount", count);
  inspector.Field("LineWitdh", width);
  inspector.Field("Radius", r);
  // Edits go through the properties, so the circle follows them.
  if (count != vertexCount) SetVertexCount(count);
  if (width != lineWidth) SetLineWitdh(width);
  if (r != radius) SetRadius(r);
}

}  // namespace clackworks
