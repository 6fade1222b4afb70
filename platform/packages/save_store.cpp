#include "platform/packages/save_store.h"

#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/packages/data_folder.h"
#include "platform/packages/file_io.h"
#include "platform/packages/json_depth.h"

namespace platform {
namespace {

using nlohmann::json;

std::string Dump(const json& value) {
  // Invalid UTF-8 in a string is replaced rather than thrown about.
  return value.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Stored fields over `into`'s; objects on both sides merge field by field. Depth is bounded by
// the nesting limit every read file passed.
void MergeFields(json& into, const json& from) {
  for (const auto& [field, value] : from.items()) {
    json& mine = into[field];
    if (mine.is_object() && value.is_object()) MergeFields(mine, value);
    else mine = value;
  }
}

void Append(std::string& problems, const std::string& problem) {
  if (!problems.empty()) problems += "; ";
  problems += problem;
}

}  // namespace

struct SaveStore::FileLoad {
  enum class State { kAbsent, kGood, kDamaged, kStuck };  // kDamaged: moved aside; kStuck: left
  State state = State::kAbsent;
  json records;      // kGood: its records
  std::string text;  // kGood: the file as read
  json salvage;      // damaged but parsed: its records, for the loaders' good fields
};

SaveStore::SaveStore() : SaveStore(DefaultDataFolder()) {}
SaveStore::SaveStore(std::filesystem::path folder)
    : folder_(std::move(folder)),
      damagedRecords_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
SaveStore::~SaveStore() = default;

struct SaveStore::Document {
  nlohmann::json records = nlohmann::json::object();
  std::string mainText;      // the main file as read, when it is good
  bool mainIsGood = false;   // the main file exists and is good
  bool mainIsStuck = false;  // the main file is damaged or unreadable and still in place
  bool backupIsStuck = false;
};

std::filesystem::path SaveStore::BackupPath() const {
  std::filesystem::path path = FilePath();
  path += ".bak";
  return path;
}

void SaveStore::SetRecordCheck(std::string key, RecordCheck check, Presence presence) {
  checks_[std::move(key)] = Check{std::move(check), presence};
}

const nlohmann::json& SaveStore::DamagedRecord(std::string_view key) const {
  static const json kNone;
  auto found = damagedRecords_->find(std::string(key));
  return found == damagedRecords_->end() ? kNone : *found;
}

std::string SaveStore::CheckProblem(const json& records, bool requireAll) const {
  for (const auto& [key, registered] : checks_) {
    auto found = records.find(key);
    if (found == records.end()) {
      if (requireAll && registered.presence == Presence::kRequired) return "has no \"" + key + "\" record";
      continue;
    }
    std::string problem;
    bool usable = false;
    try {
      usable = registered.check && registered.check(*found, problem);
    } catch (const std::exception& error) {
      problem = error.what();
    } catch (...) {
      problem.clear();
    }
    if (!usable)
      return "has a bad \"" + key + "\" record (" + (problem.empty() ? "fails its check" : problem) + ")";
  }
  return "";
}

SaveStore::FileLoad SaveStore::LoadFile(const std::filesystem::path& path, std::string& problems) const {
  using Status = BoundedRead::Status;
  FileLoad load;
  BoundedRead read = ReadRegularFile(path, kMaxFileBytes);
  std::string damage;
  switch (read.status) {
    case Status::kMissing:
      return load;
    case Status::kNotARegularFile:
      damage = "is not a regular file";
      break;
    case Status::kTooLarge:
      damage = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
      break;
    case Status::kUnreadable:
      damage = "cannot be read (" + read.reason + ")";
      break;
    case Status::kRead:
      break;
  }
  if (damage.empty() && JsonNestingDepth(read.text) > kMaxDepth) {
    damage = "nests deeper than " + std::to_string(kMaxDepth) + " levels";
  }
  if (damage.empty()) {
    json records = json::parse(read.text, nullptr, /*allow_exceptions=*/false);
    if (!records.is_object()) {
      damage = records.is_discarded() ? "is not JSON" : "is not a JSON object";
    } else if (damage = CheckProblem(records, /*requireAll=*/true); damage.empty()) {
      load.state = FileLoad::State::kGood;
      load.records = std::move(records);
      load.text = std::move(read.text);
      return load;
    } else {
      load.salvage = std::move(records);
    }
  }

  const std::filesystem::path aside = TimestampedSibling(path, ".damaged");
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    load.state = FileLoad::State::kStuck;
    Append(problems, path.string() + " " + damage +
                         "; left in place and not written over (cannot move it aside: " + ec.message() + ")");
  } else {
    load.state = FileLoad::State::kDamaged;
    Append(problems, path.string() + " " + damage + "; moved to " + aside.string());
  }
  return load;
}

SaveStore::Document SaveStore::Read() {
  using State = FileLoad::State;
  Document document;
  std::string problems;
  FileLoad main = LoadFile(FilePath(), problems);
  document.mainIsStuck = main.state == State::kStuck;
  if (main.state == State::kGood) {
    document.records = std::move(main.records);
    document.mainText = std::move(main.text);
    document.mainIsGood = true;
    *damagedRecords_ = json::object();
    return document;
  }
  FileLoad backup;
  if (keepBackup_) backup = LoadFile(BackupPath(), problems);
  document.backupIsStuck = backup.state == State::kStuck;
  if (backup.state == State::kGood) {
    document.records = std::move(backup.records);
    *damagedRecords_ = json::object();
    if (!problems.empty()) Append(problems, "using the backup " + BackupPath().string());
  } else if (!problems.empty()) {
    // The damaged records stay known until a later read finds a file, so that every loader of
    // this start can take its good fields even after the file was moved aside.
    json& salvage = main.salvage.is_object() ? main.salvage : backup.salvage;
    *damagedRecords_ = salvage.is_object() ? std::move(salvage) : json::object();
    Append(problems, damagedRecords_->empty() ? "no good backup; starting without saved data"
                                              : "no good backup; keeping the fields that can be used");
  }
  if (!problems.empty()) Log::Warning("save store: " + problems);
  return document;
}

bool SaveStore::Reject(const std::string& why) {
  Log::Warning("save store: " + why);
  if (writeListener_) writeListener_(false);
  return false;
}

bool SaveStore::Store(std::string_view key, const nlohmann::json& record) {
  nlohmann::json records = nlohmann::json::object();
  records[std::string(key)] = record;
  return StoreAll(records);
}

bool SaveStore::StoreAll(const nlohmann::json& records) {
  ++storeCount_;
  if (!records.is_object()) return Reject("records to store are not a JSON object; nothing stored");
  for (const auto& [key, record] : records.items()) {
    if (!record.is_object()) return Reject("record \"" + key + "\" is not a JSON object; nothing stored");
  }
  // A record that the next read would refuse is never written over a good one.
  if (const std::string problem = CheckProblem(records, /*requireAll=*/false); !problem.empty())
    return Reject("the records to store " + problem + "; nothing stored");

  Document document = Read();
  if (document.mainIsStuck) return Reject("records not stored: " + FilePath().string() + " is kept as it is");
  for (const auto& [key, record] : records.items()) document.records[key] = record;

  std::string text = Dump(document.records);
  if (text.size() > kMaxFileBytes) {
    // Records nobody registered and nobody is storing now make way, so the file stays readable.
    for (auto it = document.records.begin(); it != document.records.end();) {
      if (records.contains(it.key()) || checks_.count(it.key())) ++it;
      else it = document.records.erase(it);
    }
    text = Dump(document.records);
    if (text.size() > kMaxFileBytes) return Reject("records not stored: they exceed the size limit");
    Log::Warning("save store: unknown records dropped to keep " + FilePath().string() +
                 " within its size limit");
  }

  std::string error;
  // The backup is written first: if that fails the main file is still the previous good one.
  if (keepBackup_ && document.mainIsGood && !document.backupIsStuck &&
      !WriteFileAtomically(BackupPath(), document.mainText, &error)) {
    Log::Warning("save store: backup not kept: " + error);
  }
  if (!WriteFileAtomically(FilePath(), text, &error)) return Reject("records not stored: " + error);
  if (writeListener_) writeListener_(true);
  return true;
}

bool SaveStore::Exists(std::string_view key) { return Read().records.contains(std::string(key)); }

bool SaveStore::LoadInto(std::string_view key, nlohmann::json& existing) {
  if (!existing.is_null() && !existing.is_object()) return false;
  Document document = Read();
  auto found = document.records.find(std::string(key));
  if (found == document.records.end()) return false;
  if (!found->is_object()) {
    Log::Warning("save store: record \"" + std::string(key) + "\" is not a JSON object; not loaded");
    return false;
  }
  if (existing.is_null()) existing = nlohmann::json::object();
  MergeFields(existing, *found);
  return true;
}

}  // namespace platform
