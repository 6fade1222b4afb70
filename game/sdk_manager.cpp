/*
 * Sets up the publisher SDK on Awake and builds mission parameters: MissionParams(3) maps
 * "missionName" to "UnlockArea3".
 */
#include "game/sdk_manager.h"

#include <string>

#include "platform/core/world.h"

namespace clackworks {

platform::AnalyticsParams SDKManager::MissionParams(int number) {
  return {{"missionName", platform::Value(std::string("UnlockArea") + std::to_string(number))}};
}

void SDKManager::Awake() { world().Get<platform::PublisherSdk>().Setup(); }

}  // namespace clackworks
