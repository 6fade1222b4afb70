/*
 * Carries the player's money between the running game and the player record. Money changes through
 * SetMoney, and the three save moments (quit, focus loss, autosave timer) all end in SaveStatis,
 * which copies the money into the record before writing it. Until the first SetMoney call the
 * stored money is left as it is.
 */
#include "game/app_manager.h"

#include <limits>

#include "game/data_manager.h"
#include "game/events.h"
#include "game/holder.h"
#include "game/progress_keeper.h"
#include "platform/core/facades.h"
#include "platform/packages/event_bus.h"

namespace clackworks {

platform::Ref<AppManager> AppManager::instance;

AppManager* AppManager::Instance() { return HolderInstance(instance, kTemplateName); }

void AppManager::Awake() {
  instance = this;
  platform::Application::SetTargetFrameRate(DataManager::GlobalData().targetFrameRate);
  // The record has to be loaded before ApplySettings, which applies the settings stored in it.
  DataManager::PlayerData().Load();
  ApplySettings();
}

void AppManager::SetMoney(int32_t v) {
  // Set before the equality test: a stored money of 0 equals the initial value and must still
  // count as taken.
  moneyInPlay_ = true;
  if (v == money) return;
  money = v;
  world().Get<platform::EventBus>().Raise(Events::MONEY_CHANGED);
}

int32_t AppManager::SaturatingAdd(int32_t a, int32_t b) {
  // Added in 64 bits, since signed 32-bit overflow is undefined: 2147483647 + 5 gives 2147483652
  // here and is then held at 2147483647.
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

void AppManager::AddMoney(int32_t amount) { SetMoney(SaturatingAdd(money, amount)); }

void AppManager::SaveStatis() {
  clackworks::PlayerData& record = DataManager::PlayerData();
  // Before the game has taken the stored money, the running money is only the initial 0.
  if (moneyInPlay_) record.money = money;
  if (ProgressKeeper* keeper = ProgressKeeper::instance.get()) keeper->SaveWith(record);
  else record.Save();
}

void AppManager::OnApplicationQuit() { SaveStatis(); }

void AppManager::OnApplicationFocus(bool focused) {
  if (!focused) SaveStatis();
}

void AppManager::Update() {
  sinceSave_ += platform::Time::UnscaledDeltaTime();
  if (sinceSave_ < kAutosaveSeconds) return;
  sinceSave_ = 0;
  SaveStatis();
}

}  // namespace clackworks
