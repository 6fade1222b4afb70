#pragma once
// Sprite: an image made in code (RGBA, 8 bits a channel, rows from the top). Canvas images and
// sprite renderers show one; the renderer uploads it once and keys it by its address.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
  float pixelsPerUnit = 100;

  glm::vec4 Pixel(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return glm::vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
  }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace platform
