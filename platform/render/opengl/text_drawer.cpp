/*
 * Draws labels from quads cached under each label's address. Add compares the label's present
 * state with the cached one through MadeFrom, has Layout rebuild the entry if they differ, then
 * culls it or appends it to the batch. Add also stamps the entry with the current frame, and
 * BeginFrame uses that stamp to decide which entries to forget. Layout works through one shared
 * block, so labels are laid out one at a time.
 */
#include "platform/render/opengl/text_drawer.h"

#include <cmath>

#include "platform/render/opengl/text_layout.h"

namespace platform::gl {

TextDrawer::TextDrawer() {
  // The regular face is tried only if the bold one fails to load. While the font reports nothing
  // loaded, Add returns 0 for every label.
  if (!font_.Load(kBoldFontPath)) font_.Load(kRegularFontPath);
}

bool TextDrawer::CachedLabel::MadeFrom(const TextLabel& label, const glm::mat4& space,
                                       const std::optional<Rect>& area, float a, std::uint64_t atlas) const {
  // Floats are compared exactly, so even a tiny change of alpha or transform causes a new layout.
  // The text comes last, so its characters are compared only when all else matches.
  return atlasVersion == atlas && alpha == a && fontSize == label.fontSize && alignment == label.alignment &&
         richText == label.richText && color == label.Color() && outline == label.outline &&
         toSpace == space && box == area && text == label.Text();
}

void TextDrawer::Layout(CachedLabel& cached, const TextLabel& label, const glm::mat4& toSpace,
                        const std::optional<Rect>& box, float alpha) {
  cached.text = label.Text();
  cached.color = label.Color();
  cached.fontSize = label.fontSize;
  cached.alignment = label.alignment;
  cached.richText = label.richText;
  cached.outline = label.outline;
  cached.box = box;
  cached.toSpace = toSpace;
  cached.alpha = alpha;
  cached.quads.clear();
  layouter_.Layout(font_, label.Runs(), label.fontSize, label.alignment, box, block_);
  cached.atlasVersion = font_.Version();
  // The transform is baked into the corner positions, which is why toSpace is part of what
  // MadeFrom checks. Corners run lower left, upper left, upper right, lower right in the label's
  // own axes.
  auto place = [&toSpace](glm::vec2 low, glm::vec2 high) {
    auto at = [&toSpace](glm::vec2 p) { return glm::vec3(toSpace * glm::vec4(p, 0, 1)); };
    return std::array<glm::vec3, 4>{at(low), at({low.x, high.y}), at(high), at({high.x, low.y})};
  };
  // The outline lies beneath the whole text, so all of it comes first.
  const TextLabel::Outline& outline = label.outline;
  const float reach = std::abs(outline.offset);  // copies stand out to both sides either way
  if (outline.color.a * alpha > 0)
    for (const GlyphQuad& glyph : block_.glyphs) {
      const glm::vec2 size = glyph.max - glyph.min;
      if (size.x <= 0 || size.y <= 0) continue;
      // Converts the reach from label units to atlas units: a glyph 10 units wide spanning 0.05 of
      // the atlas, with a reach of 2, gives 0.01. The size test above keeps this from dividing by
      // zero.
      const glm::vec2 uvOffset = glm::abs(glyph.uvMax - glyph.uvMin) / size * reach;
      const glm::vec2 out(reach);
      cached.quads.push_back(MakeOutlineQuad(place(glyph.min - out, glyph.max + out), glyph.uvMin,
                                             glyph.uvMax, uvOffset,
                                             {glm::vec3(outline.color), outline.color.a * alpha}));
    }
  for (const GlyphQuad& glyph : block_.glyphs) {
    glm::vec4 color = glyph.color;
    color.a *= alpha;
    // A fully transparent glyph is dropped only here, after the outlines, so a label can show its
    // outline alone.
    if (color.a <= 0) continue;
    cached.quads.push_back(
        MakeQuad(place(glyph.min, glyph.max), glyph.uvMin, glyph.uvMax, color, QuadKind::Text));
  }
  cached.glyphCount = static_cast<int>(cached.quads.size());
  // The ball keeps its old values here, which does no harm: Add returns on a glyph count of 0
  // before it looks at the ball.
  if (cached.quads.empty()) return;
  glm::vec3 low = cached.quads.front()[0].position, high = low;
  for (const Quad& quad : cached.quads)
    for (const QuadVertex& corner : quad) {
      low = glm::min(low, corner.position);
      high = glm::max(high, corner.position);
    }
  // Half the diagonal of the bounding box reaches every corner, so the ball holds all the quads,
  // outlines included.
  cached.center = (low + high) * 0.5f;
  cached.radius = glm::length(high - low) * 0.5f;
}

int TextDrawer::Add(QuadBatch& batch, const TextLabel& label, const glm::mat4& toSpace,
                    const std::optional<Rect>& box, float alpha, const SceneView* cull) {
  // Testing before EntryFor keeps labels that show nothing from creating a cache entry.
  if (alpha <= 0 || label.Text().empty() || !font_.Loaded()) return 0;
  return Add(batch, EntryFor(label), label, toSpace, box, alpha, cull);
}

int TextDrawer::Add(QuadBatch& batch, CachedLabel& cached, const TextLabel& label, const glm::mat4& toSpace,
                    const std::optional<Rect>& box, float alpha, const SceneView* cull) {
  cached.lastFrame = frame_;  // asked for this frame: kept, even while it shows nothing
  if (alpha <= 0 || label.Text().empty() || !font_.Loaded()) return 0;
  // A fresh entry has an atlas version of 0, which no atlas has.
  if (!cached.MadeFrom(label, toSpace, box, alpha, font_.Version()))
    Layout(cached, label, toSpace, box, alpha);
  if (cached.glyphCount == 0) return 0;
  // Culling has to follow the layout, since the ball is measured from the finished quads; a culled
  // label still keeps its entry up to date.
  if (cull && cull->Outside(cached.center, cached.radius)) return 0;
  batch.Add(cached.quads, texture_.Texture(font_));
  return cached.glyphCount;
}

void TextDrawer::BeginFrame() {
  // Going over every label costs about as much as adding them, so forgetting waits for a round
  // number of frames; an entry kept a little longer is harmless (it is checked before use).
  if (frame_ % kFramesBetweenPurges == 0 &&
      std::erase_if(cache_, [this](const auto& entry) { return entry.second.lastFrame < frame_; }) > 0)
    ++forgotten_;
  // The purge runs before this step, so it compares with the frame just finished: at frame_ 64,
  // entries stamped 64 stay and older ones go. Labels added from now on are stamped 65.
  ++frame_;
}

}  // namespace platform::gl
