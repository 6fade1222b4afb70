#pragma once
// PlayerData: the player record, the only state kept on the device. The save store keeps its
// five fields under the key "Player Data"; it is loaded once when the app starts and saved when
// the app quits (and by Reset).
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/quality_data.h"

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
  // Stores the record under "Player Data", replacing an older one.
  void Save() const;
  // Overwrites the fields with the stored record, if there is one; fields stored with a wrong
  // type keep their values.
  void Load();
  // Money and level 0, sound and haptics on, quality Medium; then Save.
  void Reset();
};

}  // namespace clackworks
