/*
 * Loads a TrueType font, bakes glyph distance fields into the atlas on request and decodes UTF-8
 * text. Once Load has succeeded, Glyph bakes each new code point, asks Place for room and caches
 * the result. Metrics are multiplied by scale_, which turns font units into base pixels. A change
 * of version_ means the pixels may differ, and after StartOver earlier uvs no longer hold either.
 */
#include "platform/render/opengl/font_atlas.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include <stb_truetype.h>

#include "platform/core/log.h"

namespace platform::gl {
// Constructor and destructor are defined here because unique_ptr needs the complete
// stbtt_fontinfo, which the header only declares.
FontAtlas::FontAtlas() : info_(std::make_unique<stbtt_fontinfo>()) {}
FontAtlas::~FontAtlas() = default;

bool FontAtlas::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo* info = info_.get();
  if (bytes.empty() || !stbtt_InitFont(info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
    Log::Warning("cannot read the font " + file.string() + "; text will not show");
    // info may now point into the local bytes, which are about to go. Emptying data_ makes
    // Loaded() false, and Glyph and Kerning check that before using info.
    data_.clear();
    return false;
  }
  data_ = std::move(bytes);
  info->data = data_.data();  // the font keeps pointing into our copy
  scale_ = stbtt_ScaleForPixelHeight(info, kBasePixels);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale_;
  descent_ = static_cast<float>(descent) * scale_;
  lineGap_ = static_cast<float>(gap) * scale_;
  StartOver();
  return true;
}

void FontAtlas::StartOver() {
  pixels_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
  glyphs_.clear();
  cursor_ = {1, 1};
  rowHeight_ = 0;
  ++version_;
}

bool FontAtlas::Place(int width, int height, glm::ivec2& at) {
  // Fills rows from left to right with a one-pixel gap. Glyphs 30 wide step by 31, so the 33rd
  // starts at x = 993 and just fits (993 + 30 + 1 = 1024); the next one opens a new row below the
  // tallest glyph so far.
  if (cursor_.x + width + 1 > kAtlasSize) {
    cursor_ = {1, cursor_.y + rowHeight_ + 1};
    rowHeight_ = 0;
  }
  if (cursor_.y + height + 1 > kAtlasSize || width + 2 > kAtlasSize) return false;
  at = cursor_;
  cursor_.x += width + 1;
  rowHeight_ = std::max(rowHeight_, height);
  return true;
}

// The returned reference lasts only until the atlas starts over, since StartOver clears glyphs_.
const GlyphInfo& FontAtlas::Glyph(char32_t codepoint) {
  if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
  GlyphInfo glyph;
  // Without a font a blank is cached; the next successful Load drops it through StartOver.
  if (!Loaded()) return glyphs_.emplace(codepoint, glyph).first->second;
  const stbtt_fontinfo* info = info_.get();
  const int index = stbtt_FindGlyphIndex(info, static_cast<int>(codepoint));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info, index, &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * scale_;

  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* sdf =
      stbtt_GetGlyphSDF(info, scale_, index, kPadding, 128, 128.0f / kPadding, &w, &h, &xoff, &yoff);
  if (sdf && w > 0 && h > 0) {
    glm::ivec2 at;
    if (!Place(w, h, at)) {
      // Full: start over with the glyphs still in use coming back as they are drawn again.
      StartOver();
      Place(w, h, at);
    }
    for (int row = 0; row < h; ++row)
      std::memcpy(
          &pixels_[static_cast<std::size_t>(at.y + row) * kAtlasSize + static_cast<std::size_t>(at.x)],
          &sdf[static_cast<std::size_t>(row) * static_cast<std::size_t>(w)], static_cast<std::size_t>(w));
    glyph.uvMin = glm::vec2(at) / static_cast<float>(kAtlasSize);
    glyph.uvMax = glm::vec2(at + glm::ivec2(w, h)) / static_cast<float>(kAtlasSize);
    // yoff runs downward from the baseline to the bitmap's top. With yoff -30 and h 40, the lower
    // edge is at y = -10, ten pixels below the baseline.
    glyph.offset = {static_cast<float>(xoff), -static_cast<float>(yoff + h)};
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    ++version_;
  }
  if (sdf) stbtt_FreeSDF(sdf, nullptr);
  return glyphs_.emplace(codepoint, glyph).first->second;
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
  if (!Loaded()) return 0;
  return static_cast<float>(
             stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(left), static_cast<int>(right))) *
         scale_;
}

// `i` must be below text.size() on entry, as the lead byte is read unchecked.
char32_t NextCodepoint(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + static_cast<std::size_t>(extra) >= text.size()) {
    i = text.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) {
      // Stops on the offending byte so that it is read afresh: C3 41 gives U+FFFD, then 'A'.
      i += static_cast<std::size_t>(k);
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    cp = (cp << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace platform::gl
