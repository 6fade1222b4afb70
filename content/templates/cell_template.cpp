/*
 * Assembles one cell from the outside in: the trigger box on the cell itself, then the slot
 * picture, the knob and the toy as its children, all placed relative to it. The Cell component
 * comes last because it needs a pointer to the finished toy.
 */
#include "content/templates/cell_template.h"

#include "content/content_assets.h"
#include "content/scene/scene_layout.h"
#include "content/templates/toy_template.h"
#include "platform/core/world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace clackworks::content {

Cell* BuildCell(platform::World& world, platform::Transform& parent, glm::vec3 localPosition,
                GameAssets& assets) {
  platform::SceneObject* cell = world.Create("Cell", &parent);
  cell->SetTag("Cell");
  cell->transform().SetLocalPosition(localPosition);
  cell->AddComponent<platform::BoxCollider>([](platform::BoxCollider& box) {
    box.size = {layout::kCellSize, layout::kCellSize, 1};
    box.isTrigger = true;
  });

  platform::SceneObject* slotLook = world.Create("Slot", &cell->transform());
  slotLook->transform().SetLocalPosition({0, 0, layout::kSlotZ});
  slotLook->AddComponent<platform::SpriteRenderer>([&](platform::SpriteRenderer& s) {
    s.sprite = assets.sprites.cell;
    s.size = glm::vec2(layout::kCellSize);
  });
  platform::SceneObject* knob = world.Create("Knob", &cell->transform());
  knob->transform().SetLocalPosition({0, layout::kCellPivotY, 0});
  knob->transform().SetLocalScale(glm::vec3(0.26f));
  knob->AddComponent<platform::MeshRenderer>([&](platform::MeshRenderer& r) {
    r.mesh = platform::MeshKind::Sphere;
    r.material = assets.materials.brass;
  });

  Lato* slot = BuildToy(world, cell->transform(), ToyPlace::Cell, assets);
  // The same point as the knob's centre, so the toy hangs from the knob; change the two together.
  slot->transform().SetLocalPosition({0, layout::kCellPivotY, 0});
  slot->transform().SetLocalScale(glm::vec3(layout::kCellToyScale));
  // The toy is built once even though the cell starts empty. Its inactive state has to agree with
  // `hasLato = false` below.
  slot->sceneObject().SetActive(false);
  return cell->AddComponent<Cell>([&](Cell& c) {
    c.hasLato = false;
    c.lato = slot;
  });
}

}  // namespace clackworks::content
