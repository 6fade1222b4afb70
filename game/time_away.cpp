#include "game/time_away.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace clackworks {

TimeAway ComputeTimeAway(int64_t savedAt, int64_t now, double moneyPerSecond, const TimeAwayData& data) {
  TimeAway away;
  // Subtracting in 128 bits would be overkill: a saved time past the 64-bit range is not read.
  away.seconds = now > savedAt ? now - savedAt : 0;
  if (away.seconds < data.offlineMinSeconds || !(moneyPerSecond > 0) || !(data.offlineFactor > 0))
    return away;
  const double counted = static_cast<double>(std::min(away.seconds, data.offlineMaxSeconds));
  const double earned = std::floor(moneyPerSecond * counted * static_cast<double>(data.offlineFactor));
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  away.earnings = earned >= kMax ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(earned);
  return away;
}

}  // namespace clackworks
