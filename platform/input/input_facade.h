#pragma once
// Input: the static facade over the current world's pointer and key snapshot, like the facades
// of platform/core/facades.h: Input::PointerWentDown(), Input::PointerPosition().
#include <glm/glm.hpp>

#include "platform/core/world.h"
#include "platform/input/input_state.h"

namespace platform {

struct Input {
  static glm::vec2 PointerPosition() { return State().PointerPosition(); }
  static bool PointerWentDown() { return State().PointerWentDown(); }
  static bool PointerHeld() { return State().PointerHeld(); }
  static bool PointerWentUp() { return State().PointerWentUp(); }
  static bool KeyWentDown(Key key) { return State().KeyWentDown(key); }
  static InputState& State() { return World::Current().Get<InputState>(); }
};

}  // namespace platform
