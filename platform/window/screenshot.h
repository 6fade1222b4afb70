#pragma once
// Screenshots: the pixels of a finished frame, read back from the framebuffer that was drawn
// last, and written as PNG files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// RGBA, 8 bits a channel, rows from the top (as the PNG stores them).
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
  // (x, y) from the top-left; outside the image reads transparent black.
  glm::u8vec4 At(int x, int y) const;
  // The same pixel addressed like pointer positions: origin at the bottom-left.
  glm::u8vec4 AtBottomLeft(int x, int y) const { return At(x, height - 1 - y); }
};

// Reads the current GL read framebuffer's colour (a `width` × `height` area from the origin).
RgbaImage ReadFramebuffer(int width, int height);

// Writes `image` as a PNG; false with a reason on failure (bad size, unwritable path).
bool WritePng(const RgbaImage& image, const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace platform
