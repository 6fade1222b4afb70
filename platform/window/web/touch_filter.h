#pragma once
// TouchFilter: one finger is the pointer. The first finger down becomes the pointer; other
// fingers are ignored until it lifts (a second finger never moves, presses or releases it).
// A cancelled touch (the browser took the gesture) releases the pointer like a lift.
//
//   TouchFilter fingers;
//   if (fingers.Down(id)) input.PushPointerPress(at);
//   if (fingers.Moves(id)) input.PushPointerMove(at);
//   if (fingers.Up(id)) input.PushPointerRelease(at);
namespace platform {

class TouchFilter {
 public:
  // True when finger `id` became the pointer.
  bool Down(long id) {
    if (active_) return false;
    active_ = true;
    finger_ = id;
    return true;
  }
  // True when finger `id` is the pointer.
  bool Moves(long id) const { return active_ && finger_ == id; }
  // True when the pointer's finger lifted (or was cancelled); the next finger down takes over.
  bool Up(long id) {
    if (!Moves(id)) return false;
    active_ = false;
    return true;
  }
  bool Active() const { return active_; }

 private:
  bool active_ = false;
  long finger_ = 0;
};

}  // namespace platform
