#pragma once
// A world for tests: step frames with a chosen frame time and drive the pointer like a finger.
#include <filesystem>

#include <glm/glm.hpp>

#include "platform/core/facades.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input_state.h"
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
  HeadlessWorld();
  const std::filesystem::path& DataFolder() const { return dataFolder_.Path(); }

  void Frames(int count, double frameSeconds = kFrame);
  // Steps frames until `seconds` of real time have passed.
  void Seconds(double seconds, double frameSeconds = kFrame);

  platform::InputState& Pointer();
  void Press(glm::vec2 at);
  void MoveTo(glm::vec2 at);
  void Release(glm::vec2 at);
  void Tap(glm::vec2 at);
  // Press at `from`, move in `steps` frames to `to`, release there.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 10);
};

}  // namespace testing_support
