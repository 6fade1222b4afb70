#pragma once
// WorldQuads: the blended things of the scene, drawn after the lit meshes through one quad
// batch into the HDR target (depth tested, not written): sprite renderers, lines and trails,
// particles as camera-facing soft dots (the bursts' rings and particles after those of the
// components), and world-space text labels (a TextLabel that is on no
// canvas: its text stands in the object's x-y plane, read from the default camera's side, laid
// out in its rectangle when it has a RectTransform, else aligned about the object's origin).
// The world labels, with what the hierarchy says of them (their rectangle, whether canvas
// groups stand above them) and their glyph cache entries, are kept while the world's structure
// stays the same and none of them has gone.
#include "platform/render/opengl/quad_batch.h"
#include "platform/render/opengl/render_stats.h"
#include "platform/render/opengl/scene_view.h"
#include "platform/render/opengl/strip_geometry.h"
#include "platform/render/opengl/text_drawer.h"
#include "platform/render/opengl/texture_cache.h"

#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/burst_field.h"

namespace platform {
class World;
class TextLabel;
class RectTransform;
class Transform;
}  // namespace platform

namespace platform::gl {

class WorldQuads {
 public:
  WorldQuads(QuadBatch& batch, TextDrawer& text, SpriteTextures& sprites)
      : batch_(batch), text_(text), sprites_(sprites) {}

  void Draw(const World& world, const SceneView& view, RenderStats& stats);

 private:
  void Sprites(const World& world);
  void Strips(const World& world, const SceneView& view);
  void Particles(const World& world, const SceneView& view, RenderStats& stats);
  // A camera-facing soft dot of half-size `half` around `centre`.
  void AddDot(glm::vec3 centre, float half, glm::vec4 color, const SceneView& view);
  void Texts(const World& world, const SceneView& view, RenderStats& stats);
  void FindLabels(const World& world);

  struct WorldLabel {
    Ref<const TextLabel> label;  // reads null once destroyed, as when the world is another one
    const Transform* transform;
    const RectTransform* rect;        // null: aligned about the origin
    bool grouped;                     // canvas groups on it or above it may fade it
    TextDrawer::CachedLabel* glyphs;  // null until first drawn
  };

  QuadBatch& batch_;
  TextDrawer& text_;
  SpriteTextures& sprites_;
  std::vector<Quad> scratch_;
  // The points of the strip being built, kept from strip to strip and frame to frame.
  std::vector<glm::vec3> positions_;
  std::vector<bool> breaks_;
  std::vector<float> fractions_;
  std::vector<StripPoint> stripPoints_;
  std::vector<BurstDot> burstDots_;
  std::vector<BurstStrip> burstStrips_;
  std::vector<glm::vec3> burstPoints_;
  std::vector<WorldLabel> labels_;
  std::uint64_t labelsForStructure_ = 0, labelsForForgotten_ = 0;
};

}  // namespace platform::gl
