/*
 * Reads pixels back from GL into a top-down RGBA image, and writes such an image through stb. A
 * non-positive size gives an empty image, which WritePng then refuses, so a caller can chain the
 * two and check only its result.
 */
#include "platform/window/screenshot.h"

#include <cstring>

#include <stb_image_write.h>
#include "platform/render/opengl/gl_api.h"

namespace platform {

glm::u8vec4 RgbaImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
  // Four bytes a pixel: in an image 10 wide, (3, 2) starts at (2 * 10 + 3) * 4 = 92.
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

RgbaImage ReadFramebuffer(int width, int height) {
  RgbaImage image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::vector<std::uint8_t> bottomUp(image.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL rows start at the bottom; images start at the top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // With height 3, image row 0 copies GL row 2, row 1 copies row 1 and row 2 copies row 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(&image.rgba[static_cast<std::size_t>(y) * row],
                &bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row);
  // The screen shows the frame opaque, whatever alpha the blending left behind.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool WritePng(const RgbaImage& image, const std::filesystem::path& path, std::string* error) {
  // stb gets a bare pointer and relies on the dimensions, so a short buffer would be read past its
  // end.
  if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) *
                                                static_cast<std::size_t>(image.height) * 4) {
    if (error) *error = "no picture to write";
    return false;
  }
  const std::string file = path.string();
  if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    if (error) *error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace platform
