#pragma once
// The one JSON object a headless run prints when it ends.
#include <cstdint>
#include <string>

namespace platform {
class World;
}

namespace clackworks::app {

struct RunClock {
  std::uint64_t frames = 0;
  double simulatedSeconds = 0;
  double wallSeconds = 0;
};

// Called after the world has quit. "money" is the money the game holds (what the save keeps).
// {"money":…, "clacks":…, "purchases":…, "merges":…, "maxLevel":…, "unlockedAreas":…,
//  "frames":…, "simulatedSeconds":…, "wallSeconds":…}
std::string RunSummaryJson(platform::World& world, const RunClock& clock);

}  // namespace clackworks::app
