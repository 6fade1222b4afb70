#pragma once
// TextDrawer: text labels as glyph quads — on a canvas (laid out in the label's rectangle) and
// in the scene (aligned about the object's origin in its x-y plane, `fontSize` world units a
// line). Labels use DejaVu Sans Bold, baked as distance fields in one atlas.
#include <optional>

#include <glm/glm.hpp>

#include "platform/canvas/rect.h"
#include "platform/canvas/text_label.h"
#include "platform/render/opengl/font_atlas.h"
#include "platform/render/opengl/quad_batch.h"
#include "platform/render/opengl/texture_cache.h"

namespace platform::gl {

inline constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class TextDrawer {
 public:
  TextDrawer();

  // Adds the label's glyphs: `toSpace` carries the label's units into the batch's space; every
  // glyph's alpha is multiplied by `alpha` (the canvas groups above the label). Returns the
  // number of glyphs added.
  int Add(QuadBatch& batch, const TextLabel& label, const glm::mat4& toSpace, const std::optional<Rect>& box,
          float alpha);

  FontAtlas& Font() { return font_; }

 private:
  FontAtlas font_;
  AtlasTexture texture_;
};

}  // namespace platform::gl
