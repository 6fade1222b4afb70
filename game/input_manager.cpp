/*
 * Turns pointer presses and per-frame pointer positions into event bus messages. The press handler
 * stores the flag and the reference position from which Update measures movement.
 */
#include "game/input_manager.h"

#include "game/events.h"
#include "platform/core/facades.h"
#include "platform/input/input_facade.h"
#include "platform/packages/event_bus.h"

namespace clackworks {

void InputManager::OnPointerDown(const platform::PointerEventData& data) {
  isPointerDown = true;
  prevMousePos = glm::vec3(data.position, 0);
  platform::Service<platform::EventBus>().Raise(Events::INPUT_POINTER_DOWN);
}

void InputManager::OnPointerUp(const platform::PointerEventData& /*data*/) {
  isPointerDown = false;
  platform::Service<platform::EventBus>().Raise(Events::INPUT_POINTER_UP);
}

void InputManager::Update() {
  if (!isPointerDown) return;
  const glm::vec2 pointer = platform::Input::PointerPosition();
  mouseMoveDir = pointer - glm::vec2(prevMousePos);
  prevMousePos = glm::vec3(pointer, 0);
  // On a 1080 by 1920 screen a 30 pixel move becomes 0.01; a zero span yields no movement instead
  // of a division by zero.
  const int span = platform::Screen::Width() + platform::Screen::Height();
  const glm::vec2 move = span > 0 ? mouseMoveDir / static_cast<float>(span) : glm::vec2(0);
  auto& bus = platform::Service<platform::EventBus>();
  // Stored before the raise so that listeners find this frame's movement in the slot.
  bus.SetData(Events::INPUT_POINTER_MOVE, move);
  bus.Raise(Events::INPUT_POINTER_MOVE);
}

}  // namespace clackworks
