#include "game/lato_item.h"

#include "platform/physics/collider.h"

namespace clackworks {

void LatoItem::Awake() { targetObj.reset(); }

void LatoItem::OnTriggerEnter(platform::Collider& other) {
  platform::SceneObject& object = other.sceneObject();
  if (object.CompareTag("Hanger") || object.CompareTag("Cell")) targetObj = &object;
}

// Whatever leaves, the target is cleared; the engine also sends this when the token (or the
// target) is deactivated, so a hidden token never keeps a stale target.
void LatoItem::OnTriggerExit(platform::Collider& /*other*/) { targetObj.reset(); }

}  // namespace clackworks
