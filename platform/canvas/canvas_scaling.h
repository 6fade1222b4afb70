#pragma once
// How a canvas scales its reference layout to the screen. The game is laid out for a portrait
// 1080 x 1920 reference; the default mode, Expand, takes the smaller of the two axis ratios so
// that the whole reference layout always fits on the screen and the canvas grows along the
// other axis (a taller phone gets a taller canvas, a landscape window a wider one).
#include <cstdint>

#include <glm/glm.hpp>

namespace platform {

enum class ScreenMatchMode : std::uint8_t {
  MatchWidthOrHeight,  // blend the two axis ratios logarithmically by matchWidthOrHeight
  Expand,              // the smaller ratio: the reference fits inside the screen
  Shrink,              // the larger ratio: the reference covers the screen
};

struct CanvasScaling {
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0.5f;  // 0: match the width, 1: match the height (blend mode only)

  // Screen pixels per canvas unit; 1 for a screen or reference size that is not positive.
  float ScaleFactor(glm::vec2 screenSize) const;
};

}  // namespace platform
