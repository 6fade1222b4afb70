#include "platform/render/opengl/mesh_batches.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/outline.h"

namespace platform::gl {
namespace {

std::vector<const MeshBatch*> NonEmpty(const std::array<MeshBatch, kMeshKindCount>& batches) {
  std::vector<const MeshBatch*> out;
  for (const MeshBatch& batch : batches)
    if (!batch.instances.empty()) out.push_back(&batch);
  return out;
}

template <class R>
void CollectKind(const World& world, std::array<MeshBatch, kMeshKindCount>& opaque,
                 std::array<MeshBatch, kMeshKindCount>& blended,
                 std::array<MeshBatch, kMeshKindCount>& outlines) {
  world.template ForEachObjectOfType<R>([&](const R& renderer) {
    if (!renderer.IsVisible()) return;
    const auto kind = static_cast<std::size_t>(renderer.mesh);
    if (kind >= kMeshKindCount) return;
    const glm::mat4 model = renderer.transform().LocalToWorld();
    LitInstance instance = InstanceFor(renderer, model);
    (IsBlended(renderer) ? blended : opaque)[kind].instances.push_back(instance);
    if (const Outline* outline = renderer.sceneObject().template GetComponent<Outline>();
        outline && outline->IsActiveAndEnabled() && outline->OutlineWidth() > 0) {
      instance.color = outline->OutlineColor();
      instance.surface.z = outline->OutlineWidth();
      outlines[kind].instances.push_back(instance);
    }
  });
}

}  // namespace

LitInstance InstanceFor(const Renderer& renderer, const glm::mat4& model) {
  const Material* material = renderer.material.get();
  LitInstance instance =
      LitInstance::At(model, renderer.ColorValue(kBaseColorProperty),
                      renderer.FloatValue("_Smoothness", material ? material->smoothness : 0.5f));
  const glm::vec4 emission = renderer.PropertyBlock()
                                 .GetVector("_EmissionColor")
                                 .value_or(material ? glm::vec4(material->emission, 1) : glm::vec4(0));
  instance.emission = glm::vec4(glm::vec3(emission), 0);
  instance.surface.y = material && material->unlit ? 1.0f : 0.0f;
  return instance;
}

bool IsBlended(const Renderer& renderer) {
  if (renderer.material && renderer.material->transparent) return true;
  return renderer.ColorValue(kBaseColorProperty).a < 0.999f;
}

void MeshBatches::Clear() {
  for (auto* batches : {&opaque_, &blended_, &outlines_})
    for (std::size_t i = 0; i < batches->size(); ++i) {
      (*batches)[i].mesh = static_cast<MeshKind>(i);
      (*batches)[i].instances.clear();
    }
}

void MeshBatches::Collect(const World& world, const SceneView& view) {
  Clear();
  CollectKind<MeshRenderer>(world, opaque_, blended_, outlines_);
  CollectKind<SkinnedMeshRenderer>(world, opaque_, blended_, outlines_);
  for (MeshBatch& batch : blended_)
    std::sort(batch.instances.begin(), batch.instances.end(),
              [&view](const LitInstance& a, const LitInstance& b) {
                return view.Depth(glm::vec3(a.model[3])) > view.Depth(glm::vec3(b.model[3]));
              });
}

std::vector<const MeshBatch*> MeshBatches::Opaque() const { return NonEmpty(opaque_); }
std::vector<const MeshBatch*> MeshBatches::Blended() const { return NonEmpty(blended_); }
std::vector<const MeshBatch*> MeshBatches::Outlines() const { return NonEmpty(outlines_); }

}  // namespace platform::gl
