/*
 * Assembles one hanger: the tagged pivot with its box, the LatoHanger, a brass knob, and a toy
 * from BuildToy that the LatoHanger is handed as its slot. The knob and the toy are children of
 * the pivot, so they move with it.
 */
#include "content/templates/hanger_template.h"

#include "content/content_assets.h"
#include "content/scene/scene_layout.h"
#include "content/templates/toy_template.h"
#include "platform/core/world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"

namespace clackworks::content {

LatoHanger* BuildHanger(platform::World& world, platform::Transform& parent, glm::vec3 localPosition,
                        int level, GameAssets& assets) {
  platform::SceneObject* hanger = world.Create("Hanger", &parent);
  hanger->SetTag("Hanger");
  hanger->transform().SetLocalPosition(localPosition);
  hanger->AddComponent<platform::BoxCollider>([](platform::BoxCollider& box) {
    box.center = layout::kHangerBoxCenter;
    box.size = layout::kHangerBoxSize;
  });
  LatoHanger* latoHanger = hanger->AddComponent<LatoHanger>();

  platform::SceneObject* knob = world.Create("Knob", &hanger->transform());
  knob->transform().SetLocalScale(glm::vec3(0.34f));
  knob->AddComponent<platform::MeshRenderer>([&](platform::MeshRenderer& r) {
    r.mesh = platform::MeshKind::Sphere;
    r.material = assets.materials.brass;
  });

  Lato* slot = BuildToy(world, hanger->transform(), ToyPlace::Hanger, assets);
  latoHanger->Lato = slot;
  // An empty slot still holds a complete toy, only inactive. Its level stays at the 0 that
  // BuildToy set, so kEmptySlot (-1) is not written into it.
  if (level == kEmptySlot) slot->sceneObject().SetActive(false);
  else slot->level = level;
  return latoHanger;
}

}  // namespace clackworks::content
