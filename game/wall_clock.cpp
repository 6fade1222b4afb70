/*
 * Gives whole seconds, from the system clock or from a set start: start 1000 at unscaled time 2.6
 * gives 1003.
 */
#include "game/wall_clock.h"

#include <chrono>
#include <cmath>

#include "platform/core/world.h"

namespace clackworks {

int64_t WallClock::Now() const {
  if (start_) return *start_ + std::llround(world_->Clock().unscaledTime);
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace clackworks
