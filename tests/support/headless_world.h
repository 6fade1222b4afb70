#pragma once
// A world for tests: step frames with a chosen frame time and drive the pointer like a finger.
#include <glm/glm.hpp>

#include "platform/core/facades.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
#include "platform/packages/publisher_sdk.h"
#include "platform/packages/save_store.h"
#include "tests/support/temp_folder.h"

namespace testing_support {

// The data folder is a base listed before the world, so it is made before and removed after it.
struct HeadlessDataFolder {
  TempFolder dataFolder_;
};

class HeadlessWorld : private HeadlessDataFolder, public platform::World {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // Saves and analytics go to a folder of this world's own, never the user's.
  HeadlessWorld() {
    Get<platform::SaveStore>().SetFolder(dataFolder_.Path());
    Get<platform::PublisherSdk>().SetFilePath(dataFolder_.Path() / "analytics.jsonl");
  }
  const std::filesystem::path& DataFolder() const { return dataFolder_.Path(); }

  void Frames(int count, double frameSeconds = kFrame) {
    for (int i = 0; i < count; ++i) Step(frameSeconds);
  }
  // Steps frames until `seconds` of real time have passed.
  void Seconds(double seconds, double frameSeconds = kFrame) {
    Frames(static_cast<int>(seconds / frameSeconds + 0.5), frameSeconds);
  }

  platform::InputState& Pointer() { return Get<platform::InputState>(); }
  void Press(glm::vec2 at) { Pointer().PushPointerPress(at); Step(kFrame); }
  void MoveTo(glm::vec2 at) { Pointer().PushPointerMove(at); Step(kFrame); }
  void Release(glm::vec2 at) { Pointer().PushPointerRelease(at); Step(kFrame); }
  void Tap(glm::vec2 at) { Press(at); Release(at); }
  // Press at `from`, move in `steps` frames to `to`, release there.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 10) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
  }
};

}  // namespace testing_support
