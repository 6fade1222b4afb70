/*
 * Evaluates the strip's width along t and bounds the strip from whatever points the subclass
 * returns.
 */
#include "platform/render/strip_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gradient.h"

namespace platform {

float StripRenderer::WidthAt(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  return widthMultiplier * (startWidth + (endWidth - startWidth) * t);
}

glm::vec4 StripRenderer::ColorAt(float t) const { return Gradient{startColor, endColor}.Evaluate(t); }

Bounds StripRenderer::WorldBounds() const {
  const std::vector<glm::vec3> points = WorldPoints();
  // Width is linear in t, so its largest magnitude is at an end; abs covers negative widths.
  const float widest = std::max(std::abs(WidthAt(0)), std::abs(WidthAt(1)));
  return Expanded(BoundsOfPoints(points), points.empty() ? 0 : widest * 0.5f);
}

}  // namespace platform
