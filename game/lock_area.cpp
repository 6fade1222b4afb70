/*
 * Sells access to a hanger group: a pointer press compares the balance with the price, then either
 * shows a tip and stops, or deducts the price and runs the unlock, which does not look at money
 * itself.
 */
#include "game/lock_area.h"

#include <string>

#include "game/app_manager.h"
#include "game/game_stats.h"
#include "game/sdk_manager.h"
#include "game/ui_game.h"
#include "platform/core/world.h"
#include "platform/packages/publisher_sdk.h"

namespace clackworks {

void LockArea::Start() {
  if (textCost) textCost->SetText("$" + std::to_string(cost));
}

void LockArea::OnColliderPointerDown() {
  AppManager* app = AppManager::Instance();
  // A balance equal to the cost is enough and leaves 0.
  if (app->Money() < cost) {
    // Too dear: the pop tip says what it takes, as the buy button's does.
    if (UIGame* screen = UIGame::instance.get(); screen && screen->popTip)
      screen->popTip->AddPureText("NEED $" + std::to_string(cost));
    return;
  }
  app->SetMoney(app->Money() - cost);
  UnlockLatoHangerGroup();
}

void LockArea::UnlockLatoHangerGroup() {
  const int mission = areaLevel + 1;
  // Built once for both reports, so completion and start carry the same parameters.
  const platform::AnalyticsParams params = SDKManager::MissionParams(mission);
  platform::PublisherSdk& sdk = world().Get<platform::PublisherSdk>();
  sdk.MissionComplete(params);
  if (latoHangerGroup) latoHangerGroup->SetActive(true);
  sceneObject().SetActive(false);
  ++world().Get<GameStats>().unlocks;
  sdk.MissionStarted(mission, params);
}

}  // namespace clackworks
