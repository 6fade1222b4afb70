#pragma once
// The pointer and the keys as the game sees them: one snapshot per frame (frame step 2).
// Devices — the window, a test, the automatic player — push events; each snapshot folds the
// events since the last frame up to the first press or release, and leaves the rest for the
// next frame: a frame sees where the pointer went down or up, and no press or release is lost.
// Positions are in pixels with the origin at the bottom-left of the screen.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

enum class Key : std::uint8_t { Left, Right, Up, Down, Enter, Escape, Space, F1, F2, F3, F4, Count };

class InputState {
 public:
  // ---- Devices push events
  void PushPointerMove(glm::vec2 position);
  void PushPointerPress(glm::vec2 position);
  void PushPointerRelease(glm::vec2 position);
  void PushKeyPress(Key key);
  void PushKeyRelease(Key key);

  // ---- Frame step 2
  void Snapshot();

  // ---- What this frame sees
  glm::vec2 PointerPosition() const { return position_; }
  bool PointerWentDown() const { return wentDown_; }
  bool PointerHeld() const { return held_; }
  bool PointerWentUp() const { return wentUp_; }
  bool KeyWentDown(Key key) const { return keyWentDown_[Index(key)]; }
  bool KeyHeld(Key key) const { return keyHeld_[Index(key)]; }

 private:
  struct Event {
    enum class Kind : std::uint8_t { Move, Press, Release, KeyPress, KeyRelease } kind;
    glm::vec2 position{0};
    Key key = Key::Count;
  };
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

  std::vector<Event> queue_;
  glm::vec2 position_{0};
  bool wentDown_ = false, held_ = false, wentUp_ = false;
  bool keyWentDown_[static_cast<std::size_t>(Key::Count)] = {};
  bool keyHeld_[static_cast<std::size_t>(Key::Count)] = {};
};

}  // namespace platform
