/*
 * Lays text out in two passes. BreakLines places every character along its line in the font's base
 * pixels and records each line as a range of indices into one flat item list. Layout then scales
 * those ranges to label units, aligns them in the box and emits a quad for each glyph with a
 * width. Both lists are members overwritten by each layout, so a kept TextLayouter reuses their
 * storage, while LayoutText makes a temporary one for a single result.
 */
#include "platform/render/opengl/text_layout.h"

#include <algorithm>
#include <cmath>

namespace platform::gl {

// Breaks the runs into lines: at newlines, and at the last space before `maxWidth` (base pixels).
void TextLayouter::BreakLines(FontAtlas& font, const std::vector<TextRun>& runs, float maxWidth) {
  items_.clear();
  // There is one line from the start, so lines_.back() is valid at once and empty text still
  // counts as one line.
  lines_.assign(1, Line{});
  float pen = 0;
  char32_t previous = 0;
  int lastSpace = -1;  // index in the current line
  // The pen, kerning partner and last space carry over from run to run, so a word whose colour
  // changes midway is kerned and wrapped as one word.
  for (const TextRun& run : runs) {
    for (std::size_t i = 0; i < run.text.size();) {
      const char32_t cp = NextCodepoint(run.text, i);
      // Dropping the carriage return makes "\r\n" a single line break.
      if (cp == '\r') continue;
      if (cp == '\n') {
        lines_.back().width = pen;
        lines_.back().end = items_.size();
        lines_.push_back({items_.size(), items_.size(), 0});
        pen = 0;
        previous = 0;
        lastSpace = -1;
        continue;
      }
      if (previous) pen += font.Kerning(previous, cp);
      const float advance = font.Glyph(cp).advance;
      Line& line = lines_.back();
      // A space may overhang the limit without causing a break. A word with no space before it on
      // its line is not split and simply runs past maxWidth.
      if (maxWidth > 0 && pen + advance > maxWidth && cp != ' ' && lastSpace >= 0) {
        // The word after the last space starts a new line; the space itself goes.
        const std::size_t space = line.begin + static_cast<std::size_t>(lastSpace);
        const std::size_t wordStart = space + 1;
        // With the space at 40, the word starting at 45 and the pen at 70, the word moves back by
        // 45, the pen becomes 25 and the finished line is 40 wide. If no character follows the
        // space yet, the shift is the whole pen and the new line starts at 0.
        const float shift = wordStart < items_.size() ? items_[wordStart].x : pen;
        for (std::size_t k = wordStart; k < items_.size(); ++k) items_[k].x -= shift;
        line.width = items_[space].x;
        line.end = space;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(space));
        pen -= shift;
        // Erasing the space moved the word's first item into its index, so the new line begins at
        // that same index. Earlier lines lie before it and keep their ranges.
        lines_.push_back({space, space, 0});
        lastSpace = -1;
      }
      // The line is fetched again because the push_back above can reallocate lines_ and leave the
      // earlier reference dangling.
      Line& current = lines_.back();
      if (cp == ' ') lastSpace = static_cast<int>(items_.size() - current.begin);
      items_.push_back({cp, run.color, pen});
      pen += advance;
      previous = cp;
    }
  }
  lines_.back().width = pen;
  lines_.back().end = items_.size();
  // Trailing spaces do not count toward a line's width when aligning.
  for (Line& line : lines_) {
    while (line.end > line.begin && items_[line.end - 1].codepoint == ' ') {
      // The line now ends where the dropped space began; repeating this removes a row of spaces,
      // and a line of nothing but spaces shrinks to width 0.
      line.width = items_[line.end - 1].x;
      --line.end;
    }
  }
}

void TextLayouter::Layout(FontAtlas& font, const std::vector<TextRun>& runs, float fontSize,
                          Alignment alignment, const std::optional<Rect>& box, TextBlock& block) {
  block.glyphs.clear();
  block.bounds = Rect{};
  block.lineCount = 0;
  // Written as a negated comparison, the size test also rejects NaN. The block was emptied above,
  // so an early return leaves no glyphs and a line count of 0.
  if (!font.Loaded() || !(fontSize > 0) || !std::isfinite(fontSize)) return;
  const float scale = fontSize / font.LineHeight();  // label units per base pixel
  // BreakLines measures in base pixels, so the box width is converted to match. A result of 0
  // turns wrapping off.
  const float maxWidth = box && box->size.x > 0 ? box->size.x / scale : 0;
  BreakLines(font, runs, maxWidth);
  const float lineHeight = (font.LineHeight() + font.LineGap()) * scale;
  const float blockHeight = fontSize + lineHeight * static_cast<float>(lines_.size() - 1);
  const glm::vec2 f = AlignmentFraction(alignment);

  // The block's top edge and the left edge of its widest possible line.
  const Rect area = box ? *box : Rect{{0, 0}, {0, 0}};
  // A fraction of 0 rests the block on the area's bottom edge and 1 hangs it from the top. Without
  // a box the area is a point: a block 34 high at 0.5 gets its top at 17, centred on the origin.
  const float top = area.position.y + (area.size.y - blockHeight) * f.y + blockHeight;
  float minX = 0, maxX = 0;
  bool first = true;
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    const Line& line = lines_[l];
    const float width = line.width * scale;
    const float left = area.position.x + (area.size.x - width) * f.x;
    const float baseline = top - font.Ascent() * scale - lineHeight * static_cast<float>(l);
    // The extent is seeded from the first line; starting from 0 would stretch the bounds to the
    // origin even when the text lies elsewhere.
    if (first) {
      minX = left;
      maxX = left + width;
      first = false;
    } else {
      minX = std::min(minX, left);
      maxX = std::max(maxX, left + width);
    }
    for (std::size_t k = line.begin; k < line.end; ++k) {
      const Item& item = items_[k];
      const GlyphInfo& glyph = font.Glyph(item.codepoint);
      // Glyphs without width, such as spaces, need no quad; their advance is already in the
      // positions of the items after them.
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
  // The bounds come from advance widths and line heights, so a glyph's drawn shape may stick out
  // of them slightly.
  block.bounds = Rect::FromMinMax({minX, top - blockHeight}, {maxX, top});
  block.lineCount = static_cast<int>(lines_.size());
}

TextBlock LayoutText(FontAtlas& font, const std::vector<TextRun>& runs, float fontSize, Alignment alignment,
                     const std::optional<Rect>& box) {
  TextLayouter layouter;
  TextBlock block;
  layouter.Layout(font, runs, fontSize, alignment, box, block);
  return block;
}

}  // namespace platform::gl
