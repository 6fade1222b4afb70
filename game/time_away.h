#pragma once
// Time away: what the toys on the hangers earned while the game was closed. The rate is what
// they earn per second at the calm swing (one clack per calm cycle each, never accelerated); the
// time counted is capped, a short absence (or a clock that went backwards) earns nothing, and
// only a share of the calm earnings is paid.
//
//   TimeAway away = ComputeTimeAway(savedAt, now, CalmMoneyPerSecond(), data);
//   // 3600 s at 10 $/s with the factor 0.5: away.earnings == 18000
#include <cstdint>

namespace clackworks {

// Authored tuning of time away (the content sets the values).
struct TimeAwayData {
  float offlineFactor = 0.5f;        // share of the calm earnings paid for time away
  int64_t offlineMaxSeconds = 7200;  // time away counted at most
  int64_t offlineMinSeconds = 60;    // a shorter time away earns nothing
};

struct TimeAway {
  int64_t seconds = 0;   // now - savedAt, 0 when the clock went backwards
  int32_t earnings = 0;  // whole dollars, at most the 32-bit maximum
};

// Earnings = moneyPerSecond x min(seconds, offlineMaxSeconds) x offlineFactor, rounded down.
TimeAway ComputeTimeAway(int64_t savedAt, int64_t now, double moneyPerSecond, const TimeAwayData& data);

}  // namespace clackworks
