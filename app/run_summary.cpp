#include "app/run_summary.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/app_manager.h"
#include "game/data_manager.h"
#include "game/game_stats.h"
#include "game/lato.h"
#include "platform/core/world.h"

namespace clackworks::app {
namespace {

// The money the game holds: the player record's once the run has quit (the quit copies the
// running money into it, and before the game takes the stored money that is what it holds);
// the running money of a run still going.
std::int64_t HeldMoney() {
  if (const DataManager* data = DataManager::instance.get(); data && data->playerData) return data->playerData->money;
  const AppManager* app = AppManager::instance.get();
  return app ? app->Money() : 0;
}

}  // namespace

std::string RunSummaryJson(platform::World& world, const RunClock& clock) {
  const GameStats& stats = world.Get<GameStats>();
  int maxLevel = 0;
  for (const Lato* toy : world.FindObjectsOfType<Lato>()) maxLevel = std::max(maxLevel, toy->Level());
  nlohmann::json summary = {
      {"money", HeldMoney()},
      {"clacks", stats.clacks},
      {"purchases", stats.purchases},
      {"merges", stats.merges},
      {"maxLevel", maxLevel},
      {"unlockedAreas", stats.unlocks},
      {"frames", clock.frames},
      {"simulatedSeconds", clock.simulatedSeconds},
      {"wallSeconds", clock.wallSeconds},
  };
  return summary.dump();
}

}  // namespace clackworks::app
