/*
 * Gathers the scene's blended things as quads into one shared batch. Draw sets the GL state, opens
 * the batch, lets sprites, strips, dots and labels add to it in that order, then flushes it.
 * Points, strips and quads are built in member vectors that are cleared before refilling, so their
 * storage serves again from frame to frame. The label list outlives the frame and is searched for
 * again only when the world's structure or the text drawer's entries have changed.
 */
#include "platform/render/opengl/world_quads.h"

#include <algorithm>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text_label.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/opengl/kept_list.h"
#include "platform/render/opengl/strip_geometry.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"

namespace platform::gl {

void WorldQuads::Draw(const World& world, const SceneView& view, RenderStats& stats) {
  glEnable(GL_BLEND);
  // The source colour is added unscaled, so what the shader writes must already be multiplied by
  // its alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  batch_.Begin(view.viewProjection, true, stats);
  Sprites(world);
  Strips(world, view);
  Particles(world, view, stats);
  Texts(world, view, stats);
  // Quads may still be waiting in the batch, so it has to be flushed while the blend and depth
  // state set above holds.
  batch_.Flush();
  // A depth clear obeys this mask: left off, later clears of the depth buffer would do nothing.
  glDepthMask(GL_TRUE);
}

void WorldQuads::Sprites(const World& world) {
  world.ForEachObjectOfType<SpriteRenderer>([&](const SpriteRenderer& sprite) {
    const SpriteRenderer* renderer = &sprite;
    if (!renderer->IsVisible() || !renderer->sprite) return;
    const GLuint texture = sprites_.Texture(renderer->sprite);
    if (!texture) return;
    const glm::vec2 half = renderer->DrawSize() * 0.5f;
    const glm::mat4 m = renderer->transform().LocalToWorld();
    auto place = [&m](glm::vec2 p) { return glm::vec3(m * glm::vec4(p, 0, 1)); };
    // Flipping swaps the ends of the texture range and leaves the corners in place: with flipX, u
    // runs from 1 to 0 across the same rectangle.
    glm::vec2 uvMin{renderer->flipX ? 1.0f : 0.0f, renderer->flipY ? 1.0f : 0.0f};
    glm::vec2 uvMax{renderer->flipX ? 0.0f : 1.0f, renderer->flipY ? 0.0f : 1.0f};
    const glm::vec4 color = renderer->color * renderer->ColorValue();
    // Corners go lower left, upper left, upper right, lower right in the sprite's own plane, the
    // order AddDot uses too.
    batch_.Add(MakeQuad({place(-half), place({-half.x, half.y}), place(half), place({half.x, -half.y})},
                        uvMin, uvMax, color, QuadKind::Textured),
               texture);
  });
}

void WorldQuads::Strips(const World& world, const SceneView& view) {
  // Lines, burst rings and trails all append here, and the quads enter the batch together at the
  // end.
  scratch_.clear();
  // The strip of `strip` through positions_ (with a break before each point breaks_ marks).
  auto build = [&](const StripRenderer& strip) {
    LengthFractions(positions_, fractions_);
    const glm::vec4 tint = strip.ColorValue();
    stripPoints_.clear();
    for (std::size_t i = 0; i < positions_.size(); ++i)
      stripPoints_.push_back({positions_[i], strip.WidthAt(fractions_[i]),
                              strip.ColorAt(fractions_[i]) * tint, !breaks_.empty() && breaks_[i]});
    BuildStrip(stripPoints_, view.cameraPosition, scratch_);
  };
  world.ForEachObjectOfType<LineRenderer>([&](const LineRenderer& line) {
    if (!line.IsVisible()) return;
    line.WorldPointsInto(positions_);
    // Trails leave their marks here from the frame before; kept, they would cut this line at
    // unrelated points. Empty means no breaks, which build tests before indexing.
    breaks_.clear();
    build(line);
  });
  if (const BurstField* bursts = world.Find<BurstField>()) {
    // Each ring is a range, `first` and `count`, of the shared point list. Its width and colour
    // are the same all along, so it needs no length fractions and bypasses build.
    bursts->StripsInto(world.Clock().time, burstStrips_, burstPoints_);
    for (const BurstStrip& ring : burstStrips_) {
      stripPoints_.clear();
      for (std::uint32_t i = 0; i < ring.count; ++i)
        stripPoints_.push_back({burstPoints_[ring.first + i], ring.width, ring.color, false});
      BuildStrip(stripPoints_, view.cameraPosition, scratch_);
    }
  }
  world.ForEachObjectOfType<TrailRenderer>([&](const TrailRenderer& shown) {
    const TrailRenderer* trail = &shown;
    if (!trail->IsVisible()) return;
    // Newest first, as the strip runs; a break sits before the point recorded after a pause.
    const auto& recorded = trail->Points();
    positions_.clear();
    breaks_.clear();
    for (std::size_t k = recorded.size(); k-- > 0;) {
      positions_.push_back(recorded[k].position);
      // The recorded mark sits on the newer point of a gap; in reversed order it must move to the
      // older one. With points 0, 1, 2 and breakBefore on 2, the strip runs 2, 1, 0 and the break
      // falls before 1.
      breaks_.push_back(k + 1 < recorded.size() && recorded[k + 1].breakBefore);
    }
    build(*trail);
  });
  for (const Quad& quad : scratch_) batch_.Add(quad, batch_.WhiteTexture());
}

void WorldQuads::AddDot(glm::vec3 centre, float half, glm::vec4 color, const SceneView& view) {
  const glm::vec3 r = view.cameraRight * half, u = view.cameraUp * half;
  batch_.Add(MakeQuad({centre - r - u, centre - r + u, centre + r + u, centre + r - u}, {0, 0}, {1, 1}, color,
                      QuadKind::Disc, glm::vec2(half)),
             0);
}

void WorldQuads::Particles(const World& world, const SceneView& view, RenderStats& stats) {
  world.ForEachObjectOfType<ParticleSystem>([&](const ParticleSystem& shown) {
    const ParticleSystem* system = &shown;
    // Tested before the particles are read, so a hidden system's waiting steps stay waiting.
    if (!system->IsVisible()) return;
    // Reading brings the particles up to date (their waiting steps, colour and size): once.
    const std::vector<Particle>& particles = system->Particles();
    if (particles.empty()) return;
    const glm::mat4 toWorld = system->SimulationToWorld();
    const glm::vec4 tint = system->ColorValue();
    // The length of the matrix's first column is the scale along x, which stands for the whole
    // scale as a dot has one size. A local particle of size 2 under an x scale of 3 gets a
    // half-size of 3.
    const float scale = glm::length(glm::vec3(toWorld[0]));
    for (const Particle& p : particles) {
      const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(p.position, 1));
      const float half =
          p.size * 0.5f * (system->main.simulationSpace == ParticleSimulationSpace::Local ? scale : 1.0f);
      if (half <= 0) continue;
      AddDot(centre, half, p.color * tint, view);
      ++stats.particles;
    }
  });
  if (const BurstField* bursts = world.Find<BurstField>()) {
    bursts->DotsInto(world.Clock().time, burstDots_);
    for (const BurstDot& dot : burstDots_) {
      const float half = dot.size * 0.5f;
      if (half <= 0) continue;
      AddDot(dot.centre, half, dot.color, view);
      ++stats.particles;
    }
  }
}

void WorldQuads::FindLabels(const World& world) {
  labels_.clear();
  world.ForEachObjectOfType<TextLabel>(
      [&](const TextLabel& label) {
        if (label.canvas()) return;
        bool grouped = false;
        // Climbs from the label itself to the root and stops at the first group. Only its presence
        // is kept; the alpha is read anew when drawing.
        for (const Transform* t = &label.transform(); t && !grouped; t = t->Parent())
          grouped = t->sceneObject().GetComponent<CanvasGroup>() != nullptr;
        labels_.push_back({&label, &label.transform(), label.rectTransform(), grouped, nullptr});
      },
      true);  // inactive ones too: they may wake without a change of structure
  // Texts compares these two stamps to tell whether the list still holds.
  labelsForStructure_ = world.StructureVersion();
  labelsForForgotten_ = text_.Forgotten();
}

void WorldQuads::Texts(const World& world, const SceneView& view, RenderStats& stats) {
  // The glyph entries the list holds stay valid only while the drawer has forgotten none.
  if (labelsForForgotten_ != text_.Forgotten() ||
      !KeptListHolds(labels_, &WorldLabel::label, labelsForStructure_, world))
    FindLabels(world);
  // The labels and their entries lie all over the heap: asking for those a few places ahead
  // lets their memory arrive while the current one is drawn.
  constexpr std::size_t kAhead = 8;
  const std::size_t count = labels_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) {
      const WorldLabel& next = labels_[i + kAhead];
      const TextLabel* label = next.label.get();
      __builtin_prefetch(label);
      __builtin_prefetch(&label->Text());
      __builtin_prefetch(next.transform);
      // May be null for a label not drawn yet; a prefetch is only a hint and does not fault.
      __builtin_prefetch(next.glyphs);
    }
    // Half as far ahead, because finding the quads' address reads the entry itself, which was
    // asked for four places earlier.
    if (i + kAhead / 2 < count)
      if (const TextDrawer::CachedLabel* glyphs = labels_[i + kAhead / 2].glyphs)
        __builtin_prefetch(glyphs->quads.data());
    WorldLabel& shown = labels_[i];
    const TextLabel& label = *shown.label;
    // Checked each frame because the list holds inactive labels too.
    if (!label.IsActiveAndEnabled()) continue;
    // The entry is made when the label is first drawn, as for any label the drawer is given.
    if (!shown.glyphs) shown.glyphs = &text_.EntryFor(label);
    // On a rectangle transform the text is laid out in its rectangle, else about the origin.
    const std::optional<Rect> box = shown.rect ? std::optional<Rect>(shown.rect->Rect()) : std::nullopt;
    // Ungrouped labels skip the search for groups and draw at full alpha.
    const float alpha = shown.grouped ? GroupAlpha(label.sceneObject()) : 1.0f;
    stats.textGlyphs +=
        text_.Add(batch_, *shown.glyphs, label, shown.transform->LocalToWorld(), box, alpha, &view);
  }
}

}  // namespace platform::gl
