#pragma once
// SpriteRenderer: a sprite drawn on a quad in the object's x-y plane, centred on it, tinted by
// `color` (its alpha is the sprite's opacity).
#include <glm/glm.hpp>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
 public:
  SpriteRef sprite;
  glm::vec4 color{1};
  bool flipX = false;
  bool flipY = false;
  // Size in the object's units; zero takes the sprite's pixels / pixelsPerUnit.
  glm::vec2 size{0};

  // The size the quad is drawn at: `size`, or the sprite's own size, or zero without a sprite.
  glm::vec2 DrawSize() const;
  Bounds LocalBounds() const override;
};

}  // namespace platform
