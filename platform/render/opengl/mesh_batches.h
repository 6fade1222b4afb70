#pragma once
// MeshBatches: the frame's mesh renderers grouped for instanced drawing. Every visible mesh
// renderer becomes one LitInstance (its matrix, its "_BaseColor" — property block over
// material — smoothness, emission, unlit flag) in the batch of its mesh kind; only the mesh
// and whether it blends split batches, so objects of one mesh cost one draw call whatever their
// colours. Blended instances are sorted back to front. Renderers on an object with an enabled
// Outline also give an outline instance.
#include <array>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/render/opengl/lit_instance.h"
#include "platform/render/opengl/scene_view.h"

namespace platform {
class World;
}

namespace platform::gl {

inline constexpr int kMeshKindCount = 5;

struct MeshBatch {
  MeshKind mesh = MeshKind::Sphere;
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
  std::vector<const MeshBatch*> Opaque() const;
  std::vector<const MeshBatch*> Blended() const;
  std::vector<const MeshBatch*> Outlines() const;

 private:
  std::array<MeshBatch, kMeshKindCount> opaque_{}, blended_{}, outlines_{};
};

}  // namespace platform::gl
