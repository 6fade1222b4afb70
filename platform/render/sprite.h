#pragma once
// Sprite: an image made in code (RGBA, 8 bits a channel, rows from the top). Canvas images and
// sprite renderers show one; the renderer uploads it once and keys it by its address.
//
// Pixels come one of two ways: written into `rgba` directly, or painted by a `recipe` the first
// time they are read through Pixels() or Pixel(). A recipe keeps a run that never shows a picture
// (a headless run, a test) from paying for painting it at start-up.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct Sprite {
  using Recipe = std::function<void(std::vector<std::uint8_t>& rgba)>;  // fills width * height * 4

  std::string name;
  int width = 0;
  int height = 0;
  mutable std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, once painted
  float pixelsPerUnit = 100;
  mutable Recipe recipe;  // run once, by the first read, then dropped

  const std::vector<std::uint8_t>& Pixels() const {
    if (recipe) {
      Recipe paint = std::move(recipe);
      recipe = nullptr;
      rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
      paint(rgba);
    }
    return rgba;
  }

  glm::vec4 Pixel(int x, int y) const {
    const std::vector<std::uint8_t>& p = Pixels();
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return glm::vec4(p[i], p[i + 1], p[i + 2], p[i + 3]) / 255.0f;
  }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace platform
