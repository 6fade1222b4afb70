#pragma once
// The game's sprites, drawn in code from signed distances (no image files): panels with rounded
// corners, a background gradient, the coin of the money counter and the pointer hand. Edges are
// anti-aliased over one pixel. Sprites are white where they should take a tint. Each is painted
// when its pixels are first read (the renderer uploading it), not when it is made.
#include <glm/glm.hpp>

#include "platform/render/sprite.h"

namespace clackworks::content {

struct PanelStyle {
  glm::vec4 fill{1, 1, 1, 1};
  glm::vec4 border{1, 1, 1, 0};  // drawn inside the edge
  float borderPixels = 0;
  float radiusPixels = 24;
  // Top-to-bottom shading of the fill: 1 at the top down to `bottomShade` at the bottom.
  float bottomShade = 1;
};

// A rounded rectangle of width x height pixels.
platform::SpriteRef PanelSprite(int width, int height, const PanelStyle& style);
// A vertical gradient, `top` at the first row and `bottom` at the last.
platform::SpriteRef GradientSprite(glm::vec4 top, glm::vec4 bottom, int height = 256);
// A soft white disc fading to nothing at its rim, `size` pixels square.
platform::SpriteRef GlowSprite(int size = 128);
// A gold coin with a rim and a highlight, `size` pixels square.
platform::SpriteRef CoinSprite(int size = 128);
// A white pointing hand with a dark outline, the index fingertip at HandFingertip() of its
// pixels (from the top-left), `size` pixels square.
platform::SpriteRef HandSprite(int size = 256);
// A lightning bolt, white with a soft golden rim, `size` pixels square.
platform::SpriteRef BoltSprite(int size = 128);
// The fingertip of HandSprite as a fraction of its size, from the top-left.
glm::vec2 HandFingertip();

}  // namespace clackworks::content
