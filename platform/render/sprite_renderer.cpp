/*
 * Works out a sprite's size in object units and the flat bounds centred on it.
 */
#include "platform/render/sprite_renderer.h"

namespace platform {

glm::vec2 SpriteRenderer::DrawSize() const {
  // An explicit size needs both sides positive; otherwise 200 x 100 pixels at 100 per unit give 2
  // x 1.
  if (size.x > 0 && size.y > 0) return size;
  if (!sprite || sprite->pixelsPerUnit <= 0) return glm::vec2(0);
  return glm::vec2(static_cast<float>(sprite->width), static_cast<float>(sprite->height)) /
         sprite->pixelsPerUnit;
}

Bounds SpriteRenderer::LocalBounds() const { return {{0, 0, 0}, glm::vec3(DrawSize() * 0.5f, 0)}; }

}  // namespace platform
