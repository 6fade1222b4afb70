#pragma once
// The page's canvas in pixels: its backing store is its CSS size times the device pixel ratio,
// with the ratio capped so that a phone's 3x screen does not cost a 9x fill and the game holds
// 60 frames a second. Pointer positions arrive in CSS pixels from the canvas's top-left and go
// to the engine in backing pixels from the bottom-left.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace platform {

inline constexpr double kMaxPixelRatio = 2.0;

inline glm::ivec2 CanvasBackingSize(glm::dvec2 cssSize, double devicePixelRatio) {
  const double known = std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0;
  const double ratio = std::clamp(known, 1.0, kMaxPixelRatio);
  const glm::dvec2 pixels = glm::round(glm::max(cssSize, glm::dvec2(1)) * ratio);
  return glm::max(glm::ivec2(pixels), glm::ivec2(1));
}

inline glm::vec2 CanvasPointerPixels(glm::dvec2 css, glm::dvec2 cssSize, glm::ivec2 backing) {
  if (cssSize.x <= 0 || cssSize.y <= 0) return glm::vec2(css);
  const glm::dvec2 scale = glm::dvec2(backing) / cssSize;
  return {static_cast<float>(css.x * scale.x), static_cast<float>(backing.y - css.y * scale.y)};
}

}  // namespace platform
