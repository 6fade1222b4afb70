/*
 * Drives a world without a window by stepping frames and feeding pointer events. Each pointer
 * helper queues its event and then steps one frame, so a tap takes two frames and a default drag
 * twelve.
 */
#include "tests/support/headless_world.h"

#include "platform/packages/publisher_sdk.h"
#include "platform/packages/save_store.h"

namespace testing_support {

HeadlessWorld::HeadlessWorld() {
  Get<platform::SaveStore>().SetFolder(dataFolder_.Path());
  Get<platform::PublisherSdk>().SetFilePath(dataFolder_.Path() / "analytics.jsonl");
}

void HeadlessWorld::Frames(int count, double frameSeconds) {
  for (int i = 0; i < count; ++i) Step(frameSeconds);
}

void HeadlessWorld::Seconds(double seconds, double frameSeconds) {
  // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the quotient
  // lands just below a whole number.
  Frames(static_cast<int>(seconds / frameSeconds + 0.5), frameSeconds);
}

platform::InputState& HeadlessWorld::Pointer() { return Get<platform::InputState>(); }

void HeadlessWorld::Press(glm::vec2 at) {
  Pointer().PushPointerPress(at);
  Step(kFrame);
}

void HeadlessWorld::MoveTo(glm::vec2 at) {
  Pointer().PushPointerMove(at);
  Step(kFrame);
}

void HeadlessWorld::Release(glm::vec2 at) {
  Pointer().PushPointerRelease(at);
  Step(kFrame);
}

void HeadlessWorld::Tap(glm::vec2 at) {
  Press(at);
  Release(at);
}

void HeadlessWorld::Drag(glm::vec2 from, glm::vec2 to, int steps) {
  Press(from);
  // Starts at 1 because the press already covers `from`; the last step lands exactly on `to`.
  for (int i = 1; i <= steps; ++i)
    MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  Release(to);
}

}  // namespace testing_support
