/*
 * Sets coloured text runs into aligned lines of glyph quads. LayoutText converts the box width
 * into the font's base pixels, BreakLines walks the codepoints with a pen in those units, and
 * LayoutText then scales and places each line. Keeping breaking in base pixels means the font size
 * enters only through the scale.
 */
#include "platform/render/opengl/text_layout.h"

#include <algorithm>
#include <cmath>

namespace platform::gl {
namespace {

// One character, placed but not yet aligned or scaled.
struct Item {
  char32_t codepoint;
  glm::vec4 color;
  float x = 0;  // pen position within the line, base pixels
};

struct Line {
  std::vector<Item> items;
  float width = 0;  // base pixels
};

// Breaks the runs into lines: at newlines, and at the last space before `maxWidth` (base pixels).
std::vector<Line> BreakLines(FontAtlas& font, const std::vector<TextRun>& runs, float maxWidth) {
  // There is at least one line even for empty text. The pen and the previous character carry over
  // from run to run, so a colour change neither breaks a word nor loses its kerning.
  std::vector<Line> lines(1);
  float pen = 0;
  char32_t previous = 0;
  int lastSpace = -1;  // index in the current line
  for (const TextRun& run : runs) {
    for (std::size_t i = 0; i < run.text.size();) {
      const char32_t cp = NextCodepoint(run.text, i);
      if (cp == '\r') continue;
      if (cp == '\n') {
        lines.back().width = pen;
        lines.emplace_back();
        pen = 0;
        previous = 0;
        lastSpace = -1;
        continue;
      }
      if (previous) pen += font.Kerning(previous, cp);
      const float advance = font.Glyph(cp).advance;
      Line& line = lines.back();
      // A space never triggers the wrap itself, and a word with no space before it on its line
      // runs past the width unbroken.
      if (maxWidth > 0 && pen + advance > maxWidth && cp != ' ' && lastSpace >= 0) {
        // Move the word after the last space onto a new line.
        Line next;
        const auto wordStart = static_cast<std::size_t>(lastSpace) + 1;
        // If the space was the line's last item, no part of the word is placed yet and the pen
        // itself is the shift.
        const float shift = wordStart < line.items.size() ? line.items[wordStart].x : pen;
        for (std::size_t k = wordStart; k < line.items.size(); ++k) {
          Item moved = line.items[k];
          moved.x -= shift;
          next.items.push_back(moved);
        }
        // The line ends where its space began, and the space is dropped. With advances of 10, no
        // kerning and a limit of 45, "ab cd" overflows at "d": the first line keeps width 20, "c"
        // moves from 30 to 0, and the pen drops from 40 to 10.
        line.width = line.items[static_cast<std::size_t>(lastSpace)].x;
        line.items.resize(static_cast<std::size_t>(lastSpace));
        pen -= shift;
        // This may reallocate `lines` and leave `line` dangling, hence the fresh reference below.
        lines.push_back(std::move(next));
        lastSpace = -1;
      }
      Line& current = lines.back();
      if (cp == ' ') lastSpace = static_cast<int>(current.items.size());
      current.items.push_back({cp, run.color, pen});
      pen += advance;
      previous = cp;
    }
  }
  lines.back().width = pen;
  // Trailing spaces do not count toward a line's width when aligning.
  for (Line& line : lines) {
    while (!line.items.empty() && line.items.back().codepoint == ' ') {
      line.width = line.items.back().x;
      line.items.pop_back();
    }
  }
  return lines;
}

}  // namespace

TextBlock LayoutText(FontAtlas& font, const std::vector<TextRun>& runs, float fontSize, Alignment alignment,
                     const std::optional<Rect>& box) {
  TextBlock block;
  // The negated comparison also turns away NaN, which `fontSize <= 0` would let through.
  if (!font.Loaded() || !(fontSize > 0) || !std::isfinite(fontSize)) return block;
  const float scale = fontSize / font.LineHeight();  // label units per base pixel
  // Zero stands for no limit and turns wrapping off.
  const float maxWidth = box && box->size.x > 0 ? box->size.x / scale : 0;
  const std::vector<Line> lines = BreakLines(font, runs, maxWidth);
  const float lineHeight = (font.LineHeight() + font.LineGap()) * scale;
  // The first line counts as fontSize alone, so the gap falls only between lines.
  const float blockHeight = fontSize + lineHeight * static_cast<float>(lines.size() - 1);
  const glm::vec2 f = AlignmentFraction(alignment);

  // The block's top edge and the left edge of its widest possible line.
  const Rect area = box ? *box : Rect{{0, 0}, {0, 0}};
  // A block 40 high in a box 100 high from y = 0, with a fraction of 0.5, has its top at 70 and
  // its bottom at 30.
  const float top = area.position.y + (area.size.y - blockHeight) * f.y + blockHeight;
  float minX = 0, maxX = 0;
  bool first = true;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    const float width = line.width * scale;
    // Without a box the area has no size, so a fraction of 0.5 puts half the line left of the
    // origin.
    const float left = area.position.x + (area.size.x - width) * f.x;
    const float baseline = top - font.Ascent() * scale - lineHeight * static_cast<float>(l);
    if (first) {
      minX = left;
      maxX = left + width;
      first = false;
    } else {
      minX = std::min(minX, left);
      maxX = std::max(maxX, left + width);
    }
    for (const Item& item : line.items) {
      const GlyphInfo& glyph = font.Glyph(item.codepoint);
      // Glyphs without a picture need no quad; their advance is already in the positions of the
      // items after them.
      if (glyph.size.x <= 0) continue;
      GlyphQuad quad;
      quad.min = glm::vec2(left, baseline) + (glm::vec2(item.x, 0) + glyph.offset) * scale;
      quad.max = quad.min + glyph.size * scale;
      quad.uvMin = glyph.uvMin;
      quad.uvMax = glyph.uvMax;
      quad.color = item.color;
      block.glyphs.push_back(quad);
    }
  }
  block.bounds = Rect::FromMinMax({minX, top - blockHeight}, {maxX, top});
  block.lineCount = static_cast<int>(lines.size());
  return block;
}

}  // namespace platform::gl
