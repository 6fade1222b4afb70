#pragma once
// DataManager: the holder of the game's data assets, reachable from everywhere and made on
// first use from the resource template "SYS Data Manager" (kept across scenes, never replaced).
//
//   int fps = DataManager::GlobalData().targetFrameRate;
//   DataManager::PlayerData().Save();
//
// The assets are shared plain structs set in the template. A holder that wakes with an asset
// missing gets a default one, so the shortcuts always give an asset.
//
// It also answers for the save moments: at creation it registers the player record's check and
// listens to every write of the save file. The first failed write of a streak shows the player
// the notification kSaveFailedText (one per streak: the streak ends at the next stored write);
// the game plays on and the next save moment tries again.
#include <memory>

#include "game/global_data.h"
#include "game/lato_data.h"
#include "game/player_data.h"
#include "game/prefab_category.h"
#include "game/quality_data.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class DataManager : public platform::Component {
 public:
  static constexpr const char* kTemplateName = "SYS Data Manager";
  static constexpr const char* kSaveFailedMessage = "save_failed";  // the notification's key
  static constexpr const char* kSaveFailedText = "Can't save — check free space";

  std::shared_ptr<clackworks::PrefabCategory> prefabCategory;
  std::shared_ptr<clackworks::GlobalData> globalData;
  std::shared_ptr<clackworks::PlayerData> playerData;
  std::shared_ptr<clackworks::QualityData> qualityData;
  std::shared_ptr<clackworks::LatoData> latoData;

  static platform::Ref<DataManager> instance;
  // The holder, made from its template on first use.
  static DataManager* Instance();

  // Shortcuts to the assets of Instance().
  static clackworks::PrefabCategory& PrefabCategory();
  static clackworks::GlobalData& GlobalData();
  static clackworks::PlayerData& PlayerData();
  static clackworks::QualityData& QualityData();
  static clackworks::LatoData& LatoData();

  // The outcome of one write of the save file (also called at start when the data folder is
  // unusable, so the notification shows before the first save moment).
  void OnSaveResult(bool stored);
  // A write failed and none has been stored since.
  bool SaveFailing() const { return saveFailing_; }

  void Awake() override;

 private:
  bool saveFailing_ = false;
};

}  // namespace clackworks
