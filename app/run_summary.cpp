/*
 * Collects the game's counters, the highest toy level and the caller's clock into one JSON line;
 * with no AppManager the money reads 0, and with no toys the level is 0.
 */
#include "app/run_summary.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/app_manager.h"
#include "game/game_stats.h"
#include "game/lato.h"
#include "game/progress_keeper.h"
#include "platform/core/world.h"

namespace clackworks::app {

std::string RunSummaryJson(platform::World& world, const RunClock& clock) {
  const GameStats& stats = world.Get<GameStats>();
  int maxLevel = 0;
  for (const Lato* toy : world.FindObjectsOfType<Lato>()) maxLevel = std::max(maxLevel, toy->Level());
  const AppManager* app = AppManager::instance.get();
  const ProgressKeeper* keeper = ProgressKeeper::instance.get();
  const TimeAway away = keeper ? keeper->LastTimeAway() : TimeAway{};
  // The library's default object type sorts its keys, so the output runs from clacks to
  // wallSeconds, not in the order written here.
  nlohmann::json summary = {
      {"money", app ? app->Money() : 0},
      {"clacks", stats.clacks},
      {"purchases", stats.purchases},
      {"merges", stats.merges},
      {"maxLevel", maxLevel},
      {"unlockedAreas", stats.unlocks},
      {"offlineSeconds", away.seconds},
      {"offlineEarnings", away.earnings},
      {"frames", clock.frames},
      {"simulatedSeconds", clock.simulatedSeconds},
      {"wallSeconds", clock.wallSeconds},
  };
  return summary.dump();
}

}  // namespace clackworks::app
