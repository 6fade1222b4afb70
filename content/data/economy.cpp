/*
 * Fills a newly allocated PlayerData on each call, so changing one result leaves the others as
 * they were.
 */
#include "content/data/economy.h"

namespace clackworks::content {

std::shared_ptr<PlayerData> MakePlayerData() {
  auto data = std::make_shared<PlayerData>();
  data->money = kStartMoney;
  data->level = 0;
  data->enableSound = true;
  data->enableHaptic = true;
  data->qualityLevel = QualityLevelType::Medium;
  return data;
}

}  // namespace clackworks::content
