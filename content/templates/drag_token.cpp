/*
 * Takes an ordinary toy and turns it into the drag token by giving it a name, a layer, a trigger
 * and a LatoItem. The token is then hidden and handed to the controller, which is added last
 * because it needs the pointer.
 */
#include "content/templates/drag_token.h"

#include "content/templates/toy_template.h"
#include "game/lato_item.h"
#include "platform/core/world.h"
#include "platform/physics/layers.h"
#include "platform/physics/primitive_colliders.h"

namespace clackworks::content {

DragManger* BuildDragManager(platform::World& world, GameAssets& assets) {
  platform::SceneObject* manager = world.Create("Drag Manager");
  Lato* look = BuildToy(world, manager->transform(), ToyPlace::Token, assets);
  platform::SceneObject* token = &look->sceneObject();
  token->SetName("Lato Item");
  // Looked up by name, so the world's layer table must know "Token" before this runs.
  token->SetLayer(world.Get<platform::LayerTable>().NameToLayer("Token"));
  token->AddComponent<platform::SphereCollider>([](platform::SphereCollider& c) {
    c.radius = kTokenTriggerRadius;
    c.isTrigger = true;
  });
  token->AddComponent<LatoItem>();
  token->SetActive(false);
  return manager->AddComponent<DragManger>([&](DragManger& d) { d.latoItem = token; });
}

}  // namespace clackworks::content
