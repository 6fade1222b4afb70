#pragma once
// MeshBatches: the frame's mesh renderers grouped for instanced drawing. Every visible mesh
// renderer becomes one LitInstance (its matrix, its "_BaseColor" — property block over
// material — smoothness, emission, unlit flag) in the batch of its mesh kind and level of
// detail (mesh_detail.h, chosen by its size on the screen); only the mesh, the level and whether
// it blends split batches, so objects of one mesh cost one draw call per level whatever their
// colours. Renderers wholly outside the view are left out (and counted). Blended instances are
// sorted back to front in one batch per mesh kind, drawn at the finest level any of them needs.
// Renderers on an object with an enabled Outline also give an outline instance. Opaque spheres
// that are small on the screen, round (an even scale), without an outline and wholly between the
// near and far planes go to Spheres() instead, drawn as quads solved per pixel; opaque round
// cylinders without an outline, longer than wide and thin enough on the screen for the coarsest
// level, go to Rods(), drawn as strips facing the camera. The world's renderers are found again
// only when its structure changes.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/opengl/lit_instance.h"
#include "platform/render/opengl/mesh_detail.h"
#include "platform/render/opengl/scene_view.h"

namespace platform {
class World;
class Outline;
class Transform;
}  // namespace platform

namespace platform::gl {

inline constexpr int kMeshKindCount = 5;

struct MeshBatch {
  MeshKind mesh = MeshKind::Sphere;
  int detail = 0;
  std::vector<LitInstance> instances;
};

// The look of one renderer as the lit shader reads it.
LitInstance InstanceFor(const Renderer& renderer, const glm::mat4& model);
// Whether the renderer draws blended (a transparent material or a colour with alpha below 1).
bool IsBlended(const Renderer& renderer);

class MeshBatches {
 public:
  // Replaces the contents with the visible mesh renderers of `world`.
  void Collect(const World& world, const SceneView& view);
  void Clear();

  // Non-empty batches only.
  const std::vector<const MeshBatch*>& Opaque() const { return opaqueList_; }
  const std::vector<const MeshBatch*>& Blended() const { return blendedList_; }
  const std::vector<const MeshBatch*>& Outlines() const { return outlineList_; }
  const MeshBatch& Spheres() const { return spheres_; }
  const MeshBatch& Rods() const { return rods_; }
  // Visible renderers left out because nothing of them lies in the view.
  int Culled() const { return culled_; }

 private:
  // A mesh renderer of the world and what the hierarchy says of it, kept while the world's
  // structure stays the same and none of them has gone (as WorldQuads keeps its labels).
  struct Kept {
    Ref<const Renderer> renderer;  // reads null once destroyed, as when the world is another one
    const MeshKind* mesh;
    const Transform* transform;
    const Outline* outline;  // the object's, if any
  };
  template <class R> void FindKind(const World& world);
  void FindRenderers(const World& world);
  void Add(const Kept& kept, const SceneView& view);

  static constexpr std::size_t kSlots = static_cast<std::size_t>(kMeshKindCount * kDetailLevelCount);
  std::array<MeshBatch, kSlots> opaque_{}, outlines_{};
  std::array<MeshBatch, kMeshKindCount> blended_{};
  MeshBatch spheres_, rods_;
  std::vector<const MeshBatch*> opaqueList_, blendedList_, outlineList_;
  int culled_ = 0;
  std::vector<Kept> renderers_;
  std::uint64_t renderersForStructure_ = 0;
};

}  // namespace platform::gl
