/*
 * Gives static access to the shared data assets and turns failed saves into a notice for the
 * player. Each shortcut goes through Instance(), which may first have to make the holder. Awake
 * fills in missing assets, then registers the record check and a write listener with the save
 * store, and that listener passes each result on to OnSaveResult.
 */
#include "game/data_manager.h"

#include "game/holder.h"
#include "game/ui_game.h"
#include "platform/packages/save_store.h"

namespace clackworks {

platform::Ref<DataManager> DataManager::instance;

DataManager* DataManager::Instance() { return HolderInstance(instance, kTemplateName); }

clackworks::PrefabCategory& DataManager::PrefabCategory() { return *Instance()->prefabCategory; }
clackworks::GlobalData& DataManager::GlobalData() { return *Instance()->globalData; }
clackworks::PlayerData& DataManager::PlayerData() { return *Instance()->playerData; }
clackworks::QualityData& DataManager::QualityData() { return *Instance()->qualityData; }
clackworks::LatoData& DataManager::LatoData() { return *Instance()->latoData; }

void DataManager::Awake() {
  // A missing asset reads as a new one, so the shortcuts never give nothing.
  if (!prefabCategory) prefabCategory = std::make_shared<clackworks::PrefabCategory>();
  if (!globalData) globalData = std::make_shared<clackworks::GlobalData>();
  if (!playerData) playerData = std::make_shared<clackworks::PlayerData>();
  if (!qualityData) qualityData = std::make_shared<clackworks::QualityData>();
  if (!latoData) latoData = std::make_shared<clackworks::LatoData>();

  platform::SaveStore& store = world().Get<platform::SaveStore>();
  clackworks::PlayerData::RegisterRecordCheck(store);
  // The listener captures this Ref and tests it on each call, so a result that finds it empty is
  // ignored.
  const platform::Ref<DataManager> self = this;
  store.SetWriteListener([self](bool stored) {
    if (self) self->OnSaveResult(stored);
  });
}

void DataManager::OnSaveResult(bool stored) {
  // Has to be worked out before saveFailing_ is overwritten. The results failed, failed, stored,
  // failed start a streak at the first and the last, so two notices are due.
  const bool streakStarts = !stored && !saveFailing_;
  saveFailing_ = !stored;
  if (!streakStarts) return;
  UIGame* screen = UIGame::instance.get();
  if (screen && screen->notification) screen->notification->Show(kSaveFailedMessage);
}

}  // namespace clackworks
