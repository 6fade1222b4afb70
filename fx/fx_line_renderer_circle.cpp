/*
 * Spaces the points of a line renderer evenly round a circle. The setters and OnEnable end in
 * Rebuild, which rewrites width, count and positions from the stored fields, so they can be called
 * in any order. Without a line renderer the values are simply kept for a later rebuild.
 */
#include "fx/fx_line_renderer_circle.h"

#include <cmath>
#include <numbers>

#include "platform/core/inspector.h"

namespace clackworks {

platform::LineRenderer* FXLineRendererCircle::Line() {
  if (!lineRenderer) lineRenderer = GetComponent<platform::LineRenderer>();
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
    // Rebuild does not repeat the first point at the end, so the loop flag is what closes the
    // circle.
    line->loop = true;
    line->useWorldSpace = false;
  }
  Rebuild();
}

void FXLineRendererCircle::Rebuild() {
  platform::LineRenderer* line = Line();
  if (!line) return;
  line->widthMultiplier = lineWidth;
  line->SetPositionCount(vertexCount);
  // The angle is accumulated in single precision, one step per point.
  float angle = 0;
  // With 40 points the step is 9 degrees and the last point sits at 351. The bound is the line's
  // own count, so an empty line never reaches the division by vertexCount.
  for (int i = 0; i < line->PositionCount(); ++i) {
    line->SetPosition(i, {radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    angle += 2.0f * std::numbers::pi_v<float> / static_cast<float>(vertexCount);
  }
}

void FXLineRendererCircle::Describe(platform::Inspector& inspector) {
  // The inspector edits copies, so that a changed value can be told from the stored one below.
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
