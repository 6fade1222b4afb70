#include "platform/packages/save_store.h"

#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/packages/data_folder.h"
#include "platform/packages/file_io.h"

namespace platform {
namespace {

using nlohmann::json;

std::string Dump(const json& value) {
  // Invalid UTF-8 in a string is replaced rather than thrown about.
  return value.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

struct Loaded {
  json records;
  std::string text;
};

// The file's records when it is a good JSON object. A damaged file is moved aside; what went
// wrong is appended to `problems` for the caller's single warning.
std::optional<Loaded> LoadFile(const std::filesystem::path& path, std::string& problems) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  auto note = [&problems](const std::string& problem) {
    if (!problems.empty()) problems += "; ";
    problems += problem;
  };
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    note("cannot read " + path.string());
    return std::nullopt;
  }
  json records = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (records.is_object()) return Loaded{std::move(records), std::move(*text)};

  const std::filesystem::path aside = TimestampedSibling(path, ".damaged");
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    note(path.string() + " is damaged and could not be moved aside (" + ec.message() + ")");
  } else {
    note(path.string() + " is damaged; moved to " + aside.string());
  }
  return std::nullopt;
}

}  // namespace

SaveStore::SaveStore() : SaveStore(DefaultDataFolder()) {}
SaveStore::SaveStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SaveStore::BackupPath() const {
  std::filesystem::path path = FilePath();
  path += ".bak";
  return path;
}

struct SaveStore::Document {
  nlohmann::json records = nlohmann::json::object();
  std::string mainText;     // the main file as read, when it parsed
  bool mainIsGood = false;  // the main file exists and parsed
};

SaveStore::Document SaveStore::Read() {
  Document document;
  std::string problems;
  if (std::optional<Loaded> main = LoadFile(FilePath(), problems)) {
    document.records = std::move(main->records);
    document.mainText = std::move(main->text);
    document.mainIsGood = true;
  } else if (std::optional<Loaded> backup = keepBackup_ ? LoadFile(BackupPath(), problems) : std::nullopt) {
    document.records = std::move(backup->records);
    if (!problems.empty()) problems += "; using the backup " + BackupPath().string();
  } else if (!problems.empty()) {
    problems += "; starting without saved data";
  }
  if (!problems.empty()) Log::Warning("save store: " + problems);
  return document;
}

bool SaveStore::Store(std::string_view key, const nlohmann::json& record) {
  nlohmann::json records = nlohmann::json::object();
  records[std::string(key)] = record;
  return StoreAll(records);
}

bool SaveStore::StoreAll(const nlohmann::json& records) {
  if (!records.is_object()) {
    Log::Warning("save store: records to store are not a JSON object; nothing stored");
    return false;
  }
  for (const auto& [key, record] : records.items()) {
    if (!record.is_object()) {
      Log::Warning("save store: record \"" + key + "\" is not a JSON object; nothing stored");
      return false;
    }
  }
  Document document = Read();
  for (const auto& [key, record] : records.items()) document.records[key] = record;

  std::string error;
  // The backup is written first: if that fails the main file is still the previous good one.
  if (keepBackup_ && document.mainIsGood && !WriteFileAtomically(BackupPath(), document.mainText, &error)) {
    Log::Warning("save store: backup not kept: " + error);
  }
  if (!WriteFileAtomically(FilePath(), Dump(document.records), &error)) {
    Log::Warning("save store: records not stored: " + error);
    return false;
  }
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
  existing.update(*found, /*merge_objects=*/true);
  return true;
}

}  // namespace platform
