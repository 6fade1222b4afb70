#pragma once
// PlayerData: the player record, the only state kept on the device. The save store keeps its
// five fields under the key "Player Data"; it is loaded once when the app starts and saved at
// the save moments (see AppManager) and by Reset.
//
// The record's check, registered with the save store before every load and save, makes a stored
// record usable only with all five fields of the right type and range (money 0..2147483647,
// quality 0..3); any other record makes the save file damaged, so the backup stands in for it.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "game/quality_data.h"

namespace platform {
class SaveStore;
}

namespace clackworks {

struct PlayerData {
  static constexpr std::string_view kSaveKey = "Player Data";

  int32_t money = 0;  // the money the game scene starts with
  int32_t level = 0;  // stored and reset, not otherwise used
  bool enableSound = true;
  bool enableHaptic = true;
  QualityLevelType qualityLevel = QualityLevelType::Medium;

  // The five fields as stored.
  nlohmann::json ToRecord() const;
  // Stores the record under "Player Data", replacing an older one. False when it was not stored
  // (the store has said why).
  bool Save() const;
  // Overwrites the fields with the stored record, if there is a usable one. When the save file
  // was damaged and no good backup stood in, the fields the damaged record holds in good shape
  // are taken (money above the range as the maximum) and the others keep their values.
  void Load();
  // Money and level 0, sound and haptics on, quality Medium; then Save.
  void Reset();
  // The fields Reset gives, without saving: for a caller that stores them together with other
  // records in one write.
  void ResetFields();

  // Registers the record's check with `store` (again is harmless).
  static void RegisterRecordCheck(platform::SaveStore& store);
  // True when `record` is a usable player record; else false with the reason in `problem`.
  static bool CheckRecord(const nlohmann::json& record, std::string& problem);
};

}  // namespace clackworks
