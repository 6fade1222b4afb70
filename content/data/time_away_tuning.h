#pragma once
// What time away earns: half of what the hanger toys earn at the calm swing, for at most two
// hours away; under a minute away earns nothing.
#include "game/time_away.h"

namespace clackworks::content {

inline constexpr float kOfflineFactor = 0.5f;
inline constexpr int64_t kOfflineMaxSeconds = 2 * 60 * 60;
inline constexpr int64_t kOfflineMinSeconds = 60;

inline TimeAwayData MakeTimeAwayData() { return {kOfflineFactor, kOfflineMaxSeconds, kOfflineMinSeconds}; }

}  // namespace clackworks::content
