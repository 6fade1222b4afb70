#include "platform/input/input_state.h"

namespace platform {

void InputState::PushPointerMove(glm::vec2 position) { queue_.push_back({Event::Kind::Move, position}); }
void InputState::PushPointerPress(glm::vec2 position) { queue_.push_back({Event::Kind::Press, position}); }
void InputState::PushPointerRelease(glm::vec2 position) { queue_.push_back({Event::Kind::Release, position}); }
void InputState::PushKeyPress(Key key) { queue_.push_back({Event::Kind::KeyPress, {}, key}); }
void InputState::PushKeyRelease(Key key) { queue_.push_back({Event::Kind::KeyRelease, {}, key}); }

void InputState::Snapshot() {
  wentDown_ = wentUp_ = false;
  for (bool& down : keyWentDown_) down = false;
  for (const Event& event : queue_) {
    switch (event.kind) {
      case Event::Kind::Move: position_ = event.position; break;
      case Event::Kind::Press:
        position_ = event.position;
        if (!held_) wentDown_ = true;
        held_ = true;
        break;
      case Event::Kind::Release:
        position_ = event.position;
        if (held_) wentUp_ = true;
        held_ = false;
        break;
      case Event::Kind::KeyPress:
        if (!keyHeld_[Index(event.key)]) keyWentDown_[Index(event.key)] = true;
        keyHeld_[Index(event.key)] = true;
        break;
      case Event::Kind::KeyRelease: keyHeld_[Index(event.key)] = false; break;
    }
  }
  queue_.clear();
}

}  // namespace platform
