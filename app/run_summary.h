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

// {"money":…, "clacks":…, "purchases":…, "merges":…, "maxLevel":…, "unlockedAreas":…,
//  "offlineSeconds":…, "offlineEarnings":…, "frames":…, "simulatedSeconds":…, "wallSeconds":…}
std::string RunSummaryJson(platform::World& world, const RunClock& clock);

}  // namespace clackworks::app
