// What time away earns, each case computed by hand: rate x min(seconds, cap) x 0.5, nothing
// under a minute or with a clock that went backwards, and a sum that stops at the money maximum.
#include <gtest/gtest.h>

#include <limits>

#include "game/app_manager.h"
#include "game/time_away.h"
#include "game/ui_welcome_back.h"

using clackworks::AppManager;
using clackworks::ComputeTimeAway;
using clackworks::TimeAway;
using clackworks::TimeAwayData;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(TimeAway, EarningsFollowTheRuleInEveryCase) {
  const TimeAwayData data;  // factor 0.5, at most 7200 s, at least 60 s
  constexpr int64_t kSaved = 1766580000;
  struct Case {
    const char* what;
    int64_t away;  // now - saved
    double rate;   // $ per second at the calm swing
    int32_t money;
    int64_t seconds;
    int32_t earnings;
    int32_t moneyAfter;
  };
  const Case cases[] = {
      {"clock went backwards", -3600, 10, 100, 0, 0, 100},
      {"no time", 0, 10, 100, 0, 0, 100},
      {"59 s is under a minute", 59, 10, 100, 59, 0, 100},
      {"60 s: 60 x 10 x 0.5", 60, 10, 100, 60, 300, 400},
      {"10 min: 600 x 10 x 0.5", 600, 10, 100, 600, 3000, 3100},
      {"an odd rate rounds down: 601 x 3 x 0.5 = 901.5", 601, 3, 0, 601, 901, 901},
      {"exactly the cap: 7200 x 10 x 0.5", 7200, 10, 0, 7200, 36000, 36000},
      {"30 days pay the cap", 30 * 86400, 10, 0, 30 * 86400, 36000, 36000},
      {"money near the maximum stops at it", 600, 10, kMax - 1000, 600, 3000, kMax},
      {"earnings past 32 bits stop at the maximum", 7200, 2147483648.0, 0, 7200, kMax, kMax},
      {"no toys on the hangers", 600, 0, 5, 600, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TimeAway away = ComputeTimeAway(kSaved, kSaved + c.away, c.rate, data);
    EXPECT_EQ(away.seconds, c.seconds);
    EXPECT_EQ(away.earnings, c.earnings);
    EXPECT_EQ(AppManager::SaturatingAdd(c.money, away.earnings), c.moneyAfter);
  }
}

TEST(TimeAway, TheAuthoredFactorAndCapAreTheOnesUsed) {
  const TimeAwayData data{0.25f, 3600, 300};
  EXPECT_EQ(ComputeTimeAway(0, 299, 100, data).earnings, 0);
  EXPECT_EQ(ComputeTimeAway(0, 300, 100, data).earnings, 7500);     // 300 x 100 x 0.25
  EXPECT_EQ(ComputeTimeAway(0, 10000, 100, data).earnings, 90000);  // 3600 x 100 x 0.25
}

TEST(TimeAway, TheWelcomeBackTextsReadAsAPersonWould) {
  using clackworks::UIWelcomeBack;
  EXPECT_EQ(UIWelcomeBack::TimeAwayText(59), "0 min");
  EXPECT_EQ(UIWelcomeBack::TimeAwayText(600), "10 min");
  EXPECT_EQ(UIWelcomeBack::TimeAwayText(3900), "1 h 05 min");
  EXPECT_EQ(UIWelcomeBack::TimeAwayText(30 * 86400 + 4 * 3600), "30 d 4 h");
  EXPECT_EQ(UIWelcomeBack::AmountText(1234567), "+ $1,234,567");
}

}  // namespace
