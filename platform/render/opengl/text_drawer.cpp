#include "platform/render/opengl/text_drawer.h"

#include "platform/render/opengl/text_layout.h"

namespace platform::gl {

TextDrawer::TextDrawer() {
  if (!font_.Load(kBoldFontPath)) font_.Load(kRegularFontPath);
}

int TextDrawer::Add(QuadBatch& batch, const TextLabel& label, const glm::mat4& toSpace, const std::optional<Rect>& box,
                    float alpha) {
  if (alpha <= 0 || label.Text().empty() || !font_.Loaded()) return 0;
  const TextBlock block = LayoutText(font_, label.Runs(), label.fontSize, label.alignment, box);
  if (block.glyphs.empty()) return 0;
  const GLuint texture = texture_.Texture(font_);
  auto place = [&toSpace](glm::vec2 p) { return glm::vec3(toSpace * glm::vec4(p, 0, 1)); };
  for (const GlyphQuad& glyph : block.glyphs) {
    glm::vec4 color = glyph.color;
    color.a *= alpha;
    if (color.a <= 0) continue;
    const std::array<glm::vec3, 4> corners = {place(glyph.min), place({glyph.min.x, glyph.max.y}), place(glyph.max),
                                              place({glyph.max.x, glyph.min.y})};
    batch.Add(MakeQuad(corners, glyph.uvMin, glyph.uvMax, color, QuadKind::Text), texture);
  }
  return static_cast<int>(block.glyphs.size());
}

}  // namespace platform::gl
