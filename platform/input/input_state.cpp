#include "platform/input/input_state.h"

namespace platform {

void InputState::PushPointerMove(glm::vec2 position) { queue_.push_back({Event::Kind::Move, position}); }
void InputState::PushPointerPress(glm::vec2 position) { queue_.push_back({Event::Kind::Press, position}); }
void InputState::PushPointerRelease(glm::vec2 position) {
  queue_.push_back({Event::Kind::Release, position});
}
void InputState::PushKeyPress(Key key) { queue_.push_back({Event::Kind::KeyPress, {}, key}); }
void InputState::PushKeyRelease(Key key) { queue_.push_back({Event::Kind::KeyRelease, {}, key}); }

void InputState::Snapshot() {
  wentDown_ = wentUp_ = false;
  for (bool& down : keyWentDown_) down = false;
  // Events up to and including the first press or release belong to this frame; the rest wait
  // for the next one. So a frame sees the pointer where it went down or up, even when a slow
  // frame gathered the press and the first moves of a drag together.
  std::size_t used = 0;
  for (; used < queue_.size(); ++used) {
    const Event& event = queue_[used];
    bool buttonChanged = false;
    switch (event.kind) {
      case Event::Kind::Move:
        position_ = event.position;
        break;
      case Event::Kind::Press:
        position_ = event.position;
        buttonChanged = !held_;
        wentDown_ = wentDown_ || !held_;
        held_ = true;
        break;
      case Event::Kind::Release:
        position_ = event.position;
        buttonChanged = held_;
        wentUp_ = wentUp_ || held_;
        held_ = false;
        break;
      case Event::Kind::KeyPress:
        if (!keyHeld_[Index(event.key)]) keyWentDown_[Index(event.key)] = true;
        keyHeld_[Index(event.key)] = true;
        break;
      case Event::Kind::KeyRelease:
        keyHeld_[Index(event.key)] = false;
        break;
    }
    if (buttonChanged) {
      ++used;
      break;
    }
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace platform
