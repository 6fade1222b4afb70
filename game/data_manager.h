#pragma once
// DataManager: the holder of the game's data assets, reachable from everywhere and made on
// first use from the resource template "SYS Data Manager" (kept across scenes, never replaced).
//
//   int fps = DataManager::GlobalData().targetFrameRate;
//   DataManager::PlayerData().Save();
//
// The assets are shared plain structs set in the template. A holder that wakes with an asset
// missing gets a default one, so the shortcuts always give an asset.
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

  void Awake() override;
};

}  // namespace clackworks
