/*
 * Places the hand at the pointer each frame, then squeezes or releases it.
 */
#include "game/finger.h"

#include "platform/core/facades.h"
#include "platform/core/space.h"
#include "platform/input/input_facade.h"

namespace clackworks {

void Finger::Update() {
  const glm::vec2 pointer = platform::Input::PointerPosition();
  transform().SetPosition(glm::vec3(pointer, 0) + offset);
  if (platform::Input::PointerHeld()) {
    transform().SetLocalScale(glm::vec3(kSqueezeScale));
    transform().SetLocalRotation(platform::AngleAxis(kSqueezeAngle, platform::kForward));
  }
  // Comes after the held test, so if both are reported in one frame the hand ends up unsqueezed.
  if (platform::Input::PointerWentUp()) {
    transform().SetLocalScale(glm::vec3(1));
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
}

}  // namespace clackworks
