/*
 * Turns each canvas graphic into quads in screen pixels and feeds them to one shared batch in
 * painter's order. Draw sets the blend state, opens the batch and walks canvases and their
 * graphics; DrawGraphic works out the group alpha and picks the path for images, shapes or text.
 * With depth testing off, the order of adding alone decides what covers what. The batch must be
 * begun before the first graphic and flushed before the blend state is undone.
 */
#include "platform/render/opengl/canvas_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/procedural_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text_label.h"
#include "platform/core/world.h"

namespace platform::gl {
namespace {

// With y up, the corners run bottom-left, top-left, top-right, bottom-right. Each goes through the
// full matrix, so rotated and scaled rectangles keep their shape.
std::array<glm::vec3, 4> Corners(const glm::mat4& toScreen, glm::vec2 min, glm::vec2 max) {
  auto place = [&toScreen](glm::vec2 p) { return glm::vec3(toScreen * glm::vec4(p, 0, 1)); };
  return {place(min), place({min.x, max.y}), place(max), place({max.x, min.y})};
}

// Screen pixels per local unit along x: how wide one pixel is in the shape's own units.
float PixelsPerUnit(const glm::mat4& toScreen) {
  // The first matrix column is where one local x unit lands on screen. A rectangle squashed to
  // nothing reads as 1, because DrawShape divides by the result.
  const float length = glm::length(glm::vec3(toScreen[0]));
  return length > 1e-6f ? length : 1.0f;
}

}  // namespace

void CanvasPass::Draw(const World& world, glm::ivec2 screen, RenderStats& stats) {
  // One unit is one pixel with the origin at the bottom-left; the deep z range keeps rectangles
  // that are tilted or moved along z from being clipped.
  const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(screen.x), 0.0f,
                                          static_cast<float>(screen.y), -100000.0f, 100000.0f);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // These factors take the source colour as already multiplied by its alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, screen.x, screen.y);
  batch_.Begin(projection, false, stats);
  CollectRootCanvases(world, canvases_);
  for (const Canvas* canvas : canvases_) {
    CollectGraphicsInDrawOrder(*canvas, graphics_);
    for (const Graphic* graphic : graphics_) DrawGraphic(*graphic, stats);
  }
  // Quads may still be waiting in the batch, so it is flushed while blending is on.
  batch_.Flush();
  glDisable(GL_BLEND);
}

void CanvasPass::DrawGraphic(const Graphic& graphic, RenderStats& stats) {
  const float groups = GroupAlpha(graphic.sceneObject());
  if (const auto* image = ComponentAs<Image>(&graphic)) {
    DrawImage(*image, groups);
  } else if (const auto* shape = ComponentAs<ProceduralImage>(&graphic)) {
    DrawShape(*shape, groups);
  } else if (const auto* label = ComponentAs<TextLabel>(&graphic)) {
    const RectTransform* rect = label->rectTransform();
    if (!rect) return;
    stats.textGlyphs += text_.Add(batch_, *label, rect->LocalToWorld(), rect->Rect(), groups);
  } else {
    return;
  }
  // Images and shapes count even when they returned early, as at zero alpha; a label without a
  // rectangle does not.
  ++stats.canvasGraphics;
}

void CanvasPass::DrawImage(const Image& image, float alpha) {
  const RectTransform* rect = image.rectTransform();
  if (!rect) return;
  glm::vec4 color = image.Color();
  color.a *= alpha;
  if (color.a <= 0) return;
  const Rect area = image.DrawRect();
  const glm::mat4 toScreen = rect->LocalToWorld();
  GLuint texture = image.sprite ? sprites_.Texture(image.sprite) : 0;
  if (!texture) texture = batch_.WhiteTexture();  // no sprite, or one whose pixels do not fit its size
  glm::vec2 min = area.Min(), max = area.Max();
  glm::vec2 uvMin{0, 0}, uvMax{1, 1};  // uvMin is the sprite's top-left
  // Position and texture range are cropped by the same fraction, so the sprite is cut off rather
  // than squeezed.
  if (image.type == ImageType::Filled) {
    const float amount = image.FillAmount();
    if (amount <= 0) return;
    if (image.fillMethod == FillMethod::Horizontal) {
      if (image.fillOrigin == 1) {
        // Origin 1 keeps the right-hand part: at width 200 and amount 0.25 the quad covers the
        // last 50 units and u runs from 0.75 to 1.
        min.x = max.x - area.size.x * amount;
        uvMin.x = 1 - amount;
      } else {
        max.x = min.x + area.size.x * amount;
        uvMax.x = amount;
      }
    } else if (image.fillMethod == FillMethod::Vertical) {
      if (image.fillOrigin == 1) {
        min.y = max.y - area.size.y * amount;
        // v grows downward while y grows upward, so keeping the top quarter means v from 0 to
        // 0.25, and keeping the bottom quarter below means v from 0.75 to 1.
        uvMax.y = amount;
      } else {
        max.y = min.y + area.size.y * amount;
        uvMin.y = 1 - amount;
      }
    } else {
      // A pie cannot be cropped to a rectangle, so the whole quad goes out and origin, direction
      // and amount travel with it for the shader.
      const glm::vec4 params{0, static_cast<float>(image.fillOrigin), image.fillClockwise ? 1.0f : 0.0f,
                             amount};
      batch_.Add(MakeQuad(Corners(toScreen, min, max), uvMin, uvMax, color, QuadKind::RadialFill,
                          area.size * 0.5f, params),
                 texture);
      return;
    }
  }
  batch_.Add(MakeQuad(Corners(toScreen, min, max), uvMin, uvMax, color, QuadKind::Textured), texture);
}

void CanvasPass::DrawShape(const ProceduralImage& shape, float alpha) {
  const RectTransform* rect = shape.rectTransform();
  if (!rect) return;
  glm::vec4 color = shape.Color();
  color.a *= alpha;
  if (color.a <= 0) return;
  const Rect area = rect->Rect();
  const glm::mat4 toScreen = rect->LocalToWorld();
  // One pixel of margin so the soft edge is not cut off by the quad.
  const float margin = 1.0f / PixelsPerUnit(toScreen);
  // At 2 pixels per unit the margin is 0.5 units, so a side of 100 gets a half size of 50.5 here,
  // while the vertices are given 50 below.
  const glm::vec2 half = area.size * 0.5f + margin;
  const glm::vec2 centre = area.Center();
  const glm::vec4 params{0, static_cast<float>(shape.shape), shape.radius, shape.thickness};
  Quad quad = MakeQuad(Corners(toScreen, centre - half, centre + half), {0, 0}, {1, 1}, color,
                       QuadKind::Shape, half, params);
  // The shape's own size is without the margin.
  for (QuadVertex& v : quad) v.half = area.size * 0.5f;
  batch_.Add(quad, 0);
}

}  // namespace platform::gl
