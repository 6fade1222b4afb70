#include "platform/render/opengl/mesh_batches.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/render/opengl/kept_list.h"
#include "platform/render/outline.h"

namespace platform::gl {
namespace {

// Levels of one kind lie side by side, and Clear undoes this with / and %. If there were 3 levels,
// kind 2 at level 1 would be slot 7, and 7 / 3 = 2, 7 % 3 = 1.
std::size_t Slot(std::size_t kind, int detail) {
  return kind * static_cast<std::size_t>(kDetailLevelCount) + static_cast<std::size_t>(detail);
}

// Where a renderer stands in the view: the ball around its mesh, and the radius of its round
// outline (across the axis of cylinders and capsules), both in world units.
struct Extent {
  glm::vec3 center;
  float bound;
  float round;
};

Extent ExtentOf(MeshKind kind, const glm::mat4& model) {
  const glm::vec3 scale{glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                        glm::length(glm::vec3(model[2]))};
  const Bounds local = PrimitiveBounds(kind);
  // Measured from the mesh's origin, not the middle of its bounds, because the ball is centred on
  // the model's translation. Bounds of ±0.5 on each axis give 0.866, and a largest scale of 2
  // makes the bound 1.73.
  const float corner = glm::length(glm::max(glm::abs(local.Min()), glm::abs(local.Max())));
  // Scale along y only lengthens a cylinder or capsule, so it doesn't count towards how round the
  // outline must look.
  const float across =
      kind == MeshKind::Sphere ? std::max({scale.x, scale.y, scale.z}) : std::max(scale.x, scale.z);
  return {glm::vec3(model[3]), corner * std::max({scale.x, scale.y, scale.z}), 0.5f * across};
}

int DetailOf(MeshKind kind, const Extent& extent, float pixelsPerUnit) {
  if (!HasDetailLevels(kind) || pixelsPerUnit <= 0) return 0;
  return DetailLevelFor(extent.round * pixelsPerUnit);
}

// Whether the model's axes are perpendicular and x and z (and, for a ball, y too) equally long.
bool IsRound(const glm::mat4& model, bool ball) {
  const glm::vec3 x(model[0]), y(model[1]), z(model[2]);
  const float square = glm::dot(x, x), tolerance = 1e-4f * square;
  if ((ball && std::abs(glm::dot(y, y) - square) > tolerance) ||
      std::abs(glm::dot(z, z) - square) > tolerance)
    return false;
  // Perpendicular: each product small beside the product of the two lengths.
  const float ySquare = ball ? square : glm::dot(y, y), across = 1e-4f * std::sqrt(square * ySquare);
  return std::abs(glm::dot(x, y)) <= across && std::abs(glm::dot(y, z)) <= across &&
         std::abs(glm::dot(x, z)) <= tolerance;
}

// Whether a cylinder is a rod a strip may stand for: round, and longer than it is wide (a short
// one, a coin say, shows its flat ends, which the strip leaves out).
bool IsRod(const glm::mat4& model) {
  const glm::vec3 across(model[0]), along(model[1]);
  return IsRound(model, false) && glm::dot(along, along) >= glm::dot(across, across);
}

// Whether a sphere renderer may be drawn as a solved quad: a true ball (equal scales on
// perpendicular axes), small on the screen, and clear of the near and far planes the quad would
// be cut by at its centre.
bool SolvesAsBall(const glm::mat4& model, const Extent& extent, float pixelsPerUnit, const SceneView& view) {
  if (extent.round * pixelsPerUnit > kSolvedSphereMaxRadiusPixels) return false;
  if (!IsRound(model, true)) return false;
  for (std::size_t plane : {4u, 5u})  // near and far (scene_view.cpp)
    if (glm::dot(glm::vec3(view.frustum[plane]), extent.center) + view.frustum[plane].w < extent.round)
      return false;
  return true;
}

template <std::size_t N>
void GatherNonEmpty(const std::array<MeshBatch, N>& batches, std::vector<const MeshBatch*>& out) {
  out.clear();
  for (const MeshBatch& batch : batches)
    if (!batch.instances.empty()) out.push_back(&batch);
}

}  // namespace

LitInstance InstanceFor(const Renderer& renderer, const glm::mat4& model) {
  const Material* material = renderer.material.get();
  // A missing material is allowed: smoothness falls back to 0.5, emission to black, and the
  // surface is lit.
  LitInstance instance =
      LitInstance::At(model, renderer.ColorValue(kBaseColorProperty),
                      renderer.FloatValue("_Smoothness", material ? material->smoothness : 0.5f));
  // An emission set in the renderer's property block wins over the material's.
  const glm::vec4 emission = renderer.PropertyBlock()
                                 .GetVector("_EmissionColor")
                                 .value_or(material ? glm::vec4(material->emission, 1) : glm::vec4(0));
  instance.emission = glm::vec4(glm::vec3(emission), 0);
  instance.surface.y = material && material->unlit ? 1.0f : 0.0f;
  return instance;
}

bool IsBlended(const Renderer& renderer) {
  if (renderer.material && renderer.material->transparent) return true;
  // The alpha counts even when the material isn't marked transparent. 254 / 255 is about 0.996, so
  // even one step below opaque in 8 bits blends.
  return renderer.ColorValue(kBaseColorProperty).a < 0.999f;
}

void MeshBatches::Clear() {
  for (std::size_t i = 0; i < kSlots; ++i) {
    for (MeshBatch* batch : {&opaque_[i], &outlines_[i]}) {
      batch->mesh = static_cast<MeshKind>(i / kDetailLevelCount);
      batch->detail = static_cast<int>(i % kDetailLevelCount);
      batch->instances.clear();
    }
  }
  for (std::size_t i = 0; i < blended_.size(); ++i) {
    blended_[i].mesh = static_cast<MeshKind>(i);
    blended_[i].detail = kDetailLevelCount - 1;
    blended_[i].instances.clear();
  }
  spheres_.instances.clear();
  rods_.instances.clear();
  culled_ = 0;
}

template <class R> void MeshBatches::FindKind(const World& world) {
  world.template ForEachObjectOfType<R>(
      [&](const R& renderer) {
        // Keeps the address of the mesh field, not its value, so a renderer that changes its mesh
        // kind is filed correctly without a new search. The outline is null where there is none.
        renderers_.push_back({&renderer, &renderer.mesh, &renderer.transform(),
                              renderer.sceneObject().template GetComponent<Outline>()});
      },
      true);  // inactive ones too: they may wake without a change of structure
}

void MeshBatches::FindRenderers(const World& world) {
  renderers_.clear();
  FindKind<MeshRenderer>(world);
  FindKind<SkinnedMeshRenderer>(world);
  // Collect compares this with the world's current version to decide whether the list still holds.
  renderersForStructure_ = world.StructureVersion();
}

void MeshBatches::Add(const Kept& kept, const SceneView& view) {
  const Renderer& renderer = *kept.renderer;
  const MeshKind mesh = *kept.mesh;
  const auto kind = static_cast<std::size_t>(mesh);
  if (kind >= kMeshKindCount) return;
  const glm::mat4 model = kept.transform->LocalToWorld();
  const Extent extent = ExtentOf(mesh, model);
  const Outline* outline = kept.outline;
  if (outline && (!outline->IsActiveAndEnabled() || outline->OutlineWidth() <= 0)) outline = nullptr;
  const float pixelsPerUnit = view.PixelsPerUnitAt(extent.center);
  const bool shown = !view.Outside(extent.center, extent.bound);
  // The outline reaches its width in pixels beyond the mesh.
  const float outlineReach = outline && pixelsPerUnit > 0 ? outline->OutlineWidth() / pixelsPerUnit : 0;
  const bool outlineShown = outline && (shown || !view.Outside(extent.center, extent.bound + outlineReach));
  if (!shown) ++culled_;
  if (!shown && !outlineShown) return;
  const int detail = DetailOf(mesh, extent, pixelsPerUnit);
  LitInstance instance = InstanceFor(renderer, model);
  if (shown) {
    if (IsBlended(renderer)) {
      MeshBatch& batch = blended_[kind];
      batch.detail = std::min(batch.detail, detail);
      batch.instances.push_back(instance);
    } else if (!outline && mesh == MeshKind::Sphere && SolvesAsBall(model, extent, pixelsPerUnit, view)) {
      spheres_.instances.push_back(instance);
    } else if (!outline && mesh == MeshKind::Cylinder && detail == kDetailLevelCount - 1 && IsRod(model)) {
      rods_.instances.push_back(instance);
    } else {
      opaque_[Slot(kind, detail)].instances.push_back(instance);
    }
  }
  if (outlineShown) {
    instance.color = outline->OutlineColor();
    instance.surface.z = outline->OutlineWidth();
    outlines_[Slot(kind, detail)].instances.push_back(instance);
  }
}

void MeshBatches::Collect(const World& world, const SceneView& view) {
  Clear();
  if (!KeptListHolds(renderers_, &Kept::renderer, renderersForStructure_, world)) FindRenderers(world);
  // The renderers lie all over the heap: asking for those a few places ahead lets their memory
  // arrive while the current one is looked at.
  constexpr std::size_t kAhead = 8;
  const std::size_t count = renderers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The check keeps the index inside the list for the last few entries; the prefetches are only
    // hints and change no result.
    if (i + kAhead < count) {
      __builtin_prefetch(renderers_[i + kAhead].renderer.get());
      __builtin_prefetch(renderers_[i + kAhead].transform);
    }
    // The list holds inactive renderers too, so visibility has to be asked every frame.
    if (renderers_[i].renderer->IsVisible()) Add(renderers_[i], view);
  }
  for (MeshBatch& batch : blended_)
    std::sort(batch.instances.begin(), batch.instances.end(),
              [&view](const LitInstance& a, const LitInstance& b) {
                // Farthest first, judged by each model's origin: depth 10 is drawn before depth 4,
                // so the nearer one blends over it. This orders instances only within one mesh
                // kind.
                return view.Depth(glm::vec3(a.model[3])) > view.Depth(glm::vec3(b.model[3]));
              });
  GatherNonEmpty(opaque_, opaqueList_);
  GatherNonEmpty(blended_, blendedList_);
  GatherNonEmpty(outlines_, outlineList_);
}

}  // namespace platform::gl
