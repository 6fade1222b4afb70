#include "game/player_data.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/packages/save_store.h"

namespace clackworks {

namespace {

using nlohmann::json;

// The stored integer of `key` when it fits 32 bits; false leaves `out` alone.
bool ReadInt32(const json& record, const char* key, int32_t& out) {
  auto found = record.find(key);
  if (found == record.end() || !found->is_number_integer()) return false;
  if (found->is_number_unsigned()) {
    const auto value = found->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(value);
    return true;
  }
  const auto value = found->get<std::int64_t>();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(value);
  return true;
}

void ReadBool(const json& record, const char* key, bool& out) {
  auto found = record.find(key);
  if (found != record.end() && found->is_boolean()) out = found->get<bool>();
}

}  // namespace

json PlayerData::ToRecord() const {
  return json{{"money", money},
              {"level", level},
              {"enableSound", enableSound},
              {"enableHaptic", enableHaptic},
              {"qualityLevel", static_cast<int32_t>(qualityLevel)}};
}

void PlayerData::Save() const { platform::Service<platform::SaveStore>().Store(kSaveKey, ToRecord()); }

void PlayerData::Load() {
  json record = ToRecord();
  if (!platform::Service<platform::SaveStore>().LoadInto(kSaveKey, record)) return;
  ReadInt32(record, "money", money);
  ReadInt32(record, "level", level);
  ReadBool(record, "enableSound", enableSound);
  ReadBool(record, "enableHaptic", enableHaptic);
  int32_t quality = 0;
  if (ReadInt32(record, "qualityLevel", quality) && quality >= 0 && quality <= 3)
    qualityLevel = static_cast<QualityLevelType>(quality);
}

void PlayerData::Reset() {
  money = 0;
  level = 0;
  enableSound = true;
  enableHaptic = true;
  qualityLevel = QualityLevelType::Medium;
  Save();
}

}  // namespace clackworks
