// Pointer notifications on colliders: down on the nearest collider under the pointer, up on
// the collider the press went down on.
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/physics/notify.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace platform {

void Physics::DispatchPointer(World& world, const InputState& input) {
  const bool down = input.PointerWentDown();
  const bool up = input.PointerWentUp();
  if (down && up && input.PointerHeld()) {
    // Released, then pressed again, since the last frame.
    Release();
    Press(world, input.PointerPosition());
    return;
  }
  if (down) Press(world, input.PointerPosition());
  if (up) Release();
}

void Physics::Press(World& world, glm::vec2 screenPosition) {
  pressed_.reset();
  Camera* camera = Camera::Main(world);
  if (!camera) return;
  RaycastHit hit;
  if (!Cast(camera->ScreenPointToRay(screenPosition), camera->farClipPlane, kAllLayers, &hit)) return;
  pressed_ = hit.collider;
  NotifyComponents(hit.collider->sceneObject(), Recipients::Active,
                   [](Component& c) { c.OnColliderPointerDown(); });
}

void Physics::Release() {
  Collider* collider = pressed_.get();
  pressed_.reset();
  if (!collider || !collider->IsActiveAndEnabled()) return;
  NotifyComponents(collider->sceneObject(), Recipients::Active,
                   [](Component& c) { c.OnColliderPointerUp(); });
}

}  // namespace platform
