#pragma once
// Text layout: coloured runs of text set in lines with a font, as glyph quads in the label's
// own units (y up). `fontSize` is the line height. In a box the block is aligned inside it and
// lines wrap at spaces when they would run past its width; without a box it is aligned about
// the origin (middle-centre: centred on it). Newlines always break.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/canvas/alignment.h"
#include "platform/canvas/rect.h"
#include "platform/canvas/rich_text.h"
#include "platform/render/opengl/font_atlas.h"

namespace platform::gl {

struct GlyphQuad {
  glm::vec2 min{0}, max{0};      // label units, y up
  glm::vec2 uvMin{0}, uvMax{0};  // atlas; uvMin is the top-left
  glm::vec4 color{1};
};

struct TextBlock {
  std::vector<GlyphQuad> glyphs;
  Rect bounds;  // the lines' extent (advance widths by line height), label units
  int lineCount = 0;
};

// Lays text out again and again without allocating once its storage has grown to the largest
// text it was given: the drawer lays out every label that moved, each frame.
class TextLayouter {
 public:
  // The runs' glyphs replace those of `block`.
  void Layout(FontAtlas& font, const std::vector<TextRun>& runs, float fontSize, Alignment alignment,
              const std::optional<Rect>& box, TextBlock& block);

 private:
  struct Item {
    char32_t codepoint;
    glm::vec4 color;
    float x = 0;  // pen position within the line, base pixels
  };
  struct Line {
    std::size_t begin = 0, end = 0;  // the line's items
    float width = 0;                 // base pixels
  };
  void BreakLines(FontAtlas& font, const std::vector<TextRun>& runs, float maxWidth);

  std::vector<Item> items_;  // all lines' items, line after line
  std::vector<Line> lines_;
};

// The same, once.
TextBlock LayoutText(FontAtlas& font, const std::vector<TextRun>& runs, float fontSize, Alignment alignment,
                     const std::optional<Rect>& box);

}  // namespace platform::gl
