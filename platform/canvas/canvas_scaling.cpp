/*
 * Reduces the screen size and the reference resolution to one scale for both axes.
 */
#include "platform/canvas/canvas_scaling.h"

#include <algorithm>
#include <cmath>

namespace platform {

float CanvasScaling::ScaleFactor(glm::vec2 screenSize) const {
  if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1;
  const glm::vec2 ratio = screenSize / referenceResolution;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
      return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms lets opposite ratios cancel: ratios 2 and 0.5 at match 0.5 give 1 and -1,
  // so the scale is 1 rather than 1.25.
  const float logScale = std::log2(ratio.x) * (1 - match) + std::log2(ratio.y) * match;
  return std::exp2(logScale);
}

}  // namespace platform
