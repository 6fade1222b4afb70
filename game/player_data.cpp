/*
 * Converts the player's money and settings to and from a JSON record, with one set of keys and
 * ranges behind both the check and the reads. Save and Load first register CheckRecord with the
 * store, so stored records are judged by those same rules. Load then reads through helpers that
 * write a member only when its stored value is usable, which lets a partly broken record still be
 * used field by field.
 */
#include "game/player_data.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/packages/save_store.h"

namespace clackworks {

namespace {

using nlohmann::json;

// Held as int64_t so that stored numbers can be compared with them before any narrowing.
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// The five stored fields: their keys and the whole numbers each allows (booleans have none).
struct Field {
  const char* key;
  bool isBool;
  int64_t lowest;
  int64_t highest;
};
constexpr Field kMoney{"money", false, 0, kInt32Max};
constexpr Field kLevel{"level", false, kInt32Min, kInt32Max};
constexpr Field kEnableSound{"enableSound", true, 0, 0};
constexpr Field kEnableHaptic{"enableHaptic", true, 0, 0};
constexpr Field kQualityLevel{"qualityLevel", false, 0, 3};
constexpr Field kFields[] = {kMoney, kLevel, kEnableSound, kEnableHaptic, kQualityLevel};

// A stored whole number, saturated to the 64-bit range; nullopt for anything else.
std::optional<int64_t> WholeNumber(const json& value) {
  // Asked first because is_number_integer is also true for unsigned values; 2^63 does not fit
  // int64_t and becomes 2^63 - 1 here.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    return n > static_cast<std::uint64_t>(std::numeric_limits<int64_t>::max())
               ? std::numeric_limits<int64_t>::max()
               : static_cast<int64_t>(n);
  }
  if (value.is_number_integer()) return value.get<int64_t>();
  return std::nullopt;
}

// Why the stored `field` of `record` cannot be used, or "" when it can.
std::string FieldProblem(const json& record, const Field& field) {
  auto found = record.find(field.key);
  if (found == record.end()) return "missing";
  if (field.isBool) return found->is_boolean() ? "" : "not true or false";
  // A number written with a fraction, such as 5.0, is a float to the JSON library and yields no
  // value.
  const std::optional<int64_t> n = WholeNumber(*found);
  if (!n) return "not a whole number";
  return *n < field.lowest || *n > field.highest ? "out of range" : "";
}

bool ReadBool(const json& record, const Field& field, bool& out) {
  if (!FieldProblem(record, field).empty()) return false;
  out = record[field.key].get<bool>();
  return true;
}

bool ReadInt32(const json& record, const Field& field, int32_t& out) {
  if (!FieldProblem(record, field).empty()) return false;
  // The range test has passed and the bounds of the number fields lie within int32_t, so the cast
  // loses nothing.
  out = static_cast<int32_t>(*WholeNumber(record[field.key]));
  return true;
}

// Takes the usable fields of `record`; the others keep their values.
void ReadFields(const json& record, PlayerData& data) {
  // Money of 3000000000 fails the range test and is taken as 2147483647; a negative, missing or
  // non-integer value leaves data.money alone.
  if (!ReadInt32(record, kMoney, data.money)) {
    // A damaged record's money beyond the range is still the player's money, as much as fits.
    auto found = record.find(kMoney.key);
    const std::optional<int64_t> n = found == record.end() ? std::nullopt : WholeNumber(*found);
    if (n && *n > kInt32Max) data.money = static_cast<int32_t>(kInt32Max);
  }
  ReadInt32(record, kLevel, data.level);
  ReadBool(record, kEnableSound, data.enableSound);
  ReadBool(record, kEnableHaptic, data.enableHaptic);
  // Read into a plain integer first, so that only values from 0 to 3 are cast to the enum.
  int32_t quality = 0;
  if (ReadInt32(record, kQualityLevel, quality)) data.qualityLevel = static_cast<QualityLevelType>(quality);
}

platform::SaveStore& RegisteredStore() {
  platform::SaveStore& store = platform::Service<platform::SaveStore>();
  PlayerData::RegisterRecordCheck(store);
  return store;
}

}  // namespace

json PlayerData::ToRecord() const {
  return json{{kMoney.key, money},
              {kLevel.key, level},
              {kEnableSound.key, enableSound},
              {kEnableHaptic.key, enableHaptic},
              {kQualityLevel.key, static_cast<int32_t>(qualityLevel)}};
}

bool PlayerData::CheckRecord(const json& record, std::string& problem) {
  if (!record.is_object()) {
    problem = "not an object";
    return false;
  }
  // Stops at the first bad field in table order: money of -5 gives "money is out of range",
  // whatever follows it.
  for (const Field& field : kFields) {
    if (std::string why = FieldProblem(record, field); !why.empty()) {
      problem = std::string(field.key) + " is " + why;
      return false;
    }
  }
  return true;
}

void PlayerData::RegisterRecordCheck(platform::SaveStore& store) {
  store.SetRecordCheck(std::string(kSaveKey), &PlayerData::CheckRecord,
                       platform::SaveStore::Presence::kRequired);
}

bool PlayerData::Save() const { return RegisteredStore().Store(kSaveKey, ToRecord()); }

void PlayerData::Load() {
  platform::SaveStore& store = RegisteredStore();
  json record;
  if (store.LoadInto(kSaveKey, record)) {
    ReadFields(record, *this);  // passed the check: every field is usable
    return;
  }
  const json& damaged = store.DamagedRecord(kSaveKey);
  // Anything but an object is ignored, since the fields are looked up by key.
  if (damaged.is_object()) ReadFields(damaged, *this);
}

void PlayerData::Reset() {
  ResetFields();
  Save();
}

void PlayerData::ResetFields() {
  money = 0;
  level = 0;
  enableSound = true;
  enableHaptic = true;
  qualityLevel = QualityLevelType::Medium;
}

}  // namespace clackworks
