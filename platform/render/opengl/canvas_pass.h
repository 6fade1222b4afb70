#pragma once
// CanvasPass: the screen canvases, drawn over the finished scene picture in sRGB. Root canvases
// go back to front by sort order; inside one, graphics go in hierarchy order (a parent before
// its children), the order the pointer's raycast uses, so later ones cover earlier ones. Each graphic's
// colour alpha is multiplied by the canvas groups above it:
//   Image            its sprite (or plain colour) over DrawRect; filled images show the fill
//                    amount (horizontal and vertical by cropping, radial as a pie)
//   ProceduralImage  a rounded rectangle, circle or ring, anti-aliased in the shader
//   TextLabel        its rich-text runs laid out in the rectangle
// Sliders are their fill and handle images, so they need nothing of their own.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/opengl/quad_batch.h"
#include "platform/render/opengl/render_stats.h"
#include "platform/render/opengl/text_drawer.h"
#include "platform/render/opengl/texture_cache.h"

namespace platform {
class World;
class Canvas;
class Graphic;
class Image;
class ProceduralImage;
}  // namespace platform

namespace platform::gl {

class CanvasPass {
 public:
  CanvasPass(QuadBatch& batch, TextDrawer& text, SpriteTextures& sprites)
      : batch_(batch), text_(text), sprites_(sprites) {}

  // Draws into the bound framebuffer of `screen` pixels.
  void Draw(const World& world, glm::ivec2 screen, RenderStats& stats);

 private:
  void DrawGraphic(const Graphic& graphic, RenderStats& stats);
  void DrawImage(const Image& image, float alpha);
  void DrawShape(const ProceduralImage& shape, float alpha);

  QuadBatch& batch_;
  TextDrawer& text_;
  SpriteTextures& sprites_;
  // The frame's canvases and one canvas's graphics, kept so that drawing allocates nothing.
  std::vector<Canvas*> canvases_;
  std::vector<Graphic*> graphics_;
};

}  // namespace platform::gl
