#pragma once
// TextDrawer: text labels as glyph quads — on a canvas (laid out in the label's rectangle) and
// in the scene (aligned about the object's origin in its x-y plane, `fontSize` world units a
// line). Labels use DejaVu Sans Bold, baked as distance fields in one atlas. A label's quads are
// kept from one frame to the next and laid out again only when something they come from (its
// text, size, colour, outline, alignment, box, transform or alpha) or the atlas changes. An
// outline is one more quad per glyph, all of them beneath the text. Scene text may be culled:
// a label whose quads lie wholly outside the view adds nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/canvas/rect.h"
#include "platform/canvas/text_label.h"
#include "platform/render/opengl/font_atlas.h"
#include "platform/render/opengl/quad_batch.h"
#include "platform/render/opengl/scene_view.h"
#include "platform/render/opengl/text_layout.h"
#include "platform/render/opengl/texture_cache.h"

namespace platform::gl {

inline constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class TextDrawer {
 public:
  // What a label's quads were made from, and the quads.
  struct CachedLabel {
    std::string text;
    glm::vec4 color{0};
    float fontSize = 0;
    Alignment alignment = Alignment::MiddleCenter;
    bool richText = false;
    TextLabel::Outline outline;
    std::optional<Rect> box;
    glm::mat4 toSpace{0};
    float alpha = 0;
    std::uint64_t atlasVersion = 0;  // glyphs' places in the atlas move when it starts over
    std::vector<Quad> quads;
    glm::vec3 center{0};  // the ball around the quads
    float radius = 0;
    int glyphCount = 0;  // quads: the glyphs shown, and their outlines
    std::uint64_t lastFrame = 0;

    bool MadeFrom(const TextLabel& label, const glm::mat4& space, const std::optional<Rect>& area, float a,
                  std::uint64_t atlas) const;
  };

  TextDrawer();

  // Adds the label's glyphs: `toSpace` carries the label's units into the batch's space; every
  // glyph's alpha is multiplied by `alpha` (the canvas groups above the label). Returns the
  // number of glyph quads added. With `cull`, the batch's space is the world seen by that view, and
  // a label outside it adds nothing.
  int Add(QuadBatch& batch, const TextLabel& label, const glm::mat4& toSpace, const std::optional<Rect>& box,
          float alpha, const SceneView* cull = nullptr);
  // The same through the label's entry, for callers that keep their labels from frame to frame
  // and so need not look it up each time. An entry stays valid while Forgotten() stays the same.
  CachedLabel& EntryFor(const TextLabel& label) { return cache_[&label]; }
  int Add(QuadBatch& batch, CachedLabel& entry, const TextLabel& label, const glm::mat4& toSpace,
          const std::optional<Rect>& box, float alpha, const SceneView* cull = nullptr);
  std::uint64_t Forgotten() const { return forgotten_; }
  // Call once a frame before any label is added: now and then forgets the quads of labels that
  // the last frame did not add.
  void BeginFrame();

  FontAtlas& Font() { return font_; }

 private:
  void Layout(CachedLabel& cached, const TextLabel& label, const glm::mat4& toSpace,
              const std::optional<Rect>& box, float alpha);

  static constexpr std::uint64_t kFramesBetweenPurges = 64;

  FontAtlas font_;
  AtlasTexture texture_;
  TextLayouter layouter_;  // and the block it lays out into: both kept, so layouts allocate nothing
  TextBlock block_;
  // Keyed by address: a new label at a freed one's address is told apart by its state. Entries
  // stay where they are while others come and go.
  std::unordered_map<const TextLabel*, CachedLabel> cache_;
  std::uint64_t frame_ = 0;
  std::uint64_t forgotten_ = 0;  // purges that forgot at least one label
};

}  // namespace platform::gl
