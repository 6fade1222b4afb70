#pragma once
// SaveStore: named records (key -> JSON object) kept together in one file, "save.json", in the
// data folder (see data_folder.h; tests and --data-dir point it elsewhere).
//
// Every Store rewrites the file through a temporary file that is flushed and renamed over it, so
// a crash leaves either the old file or the new one. With backups on (the default) the previous
// good file is kept as "save.json.bak" first. A damaged file (not JSON, truncated, not an object)
// is moved aside as "save.json.damaged-<time>" with one warning and reads as absent; the backup
// then stands in for it when it is good. Nothing here throws.
//
// Each call reads the file afresh: records are small and read at start and written at quit.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class SaveStore {
 public:
  static constexpr const char* kFileName = "save.json";

  SaveStore();  // the default data folder
  explicit SaveStore(std::filesystem::path folder);

  const std::filesystem::path& Folder() const { return folder_; }
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  std::filesystem::path FilePath() const { return folder_ / kFileName; }
  std::filesystem::path BackupPath() const;

  bool KeepBackup() const { return keepBackup_; }
  void SetKeepBackup(bool keep) { keepBackup_ = keep; }

  // Stores `record` (a JSON object) under `key`, replacing a previous record of that key and
  // keeping the others. False, with a warning, when `record` is not an object or the file
  // cannot be written.
  bool Store(std::string_view key, const nlohmann::json& record);
  // Stores every record of `records` (an object: key -> JSON object) in one write, so the file
  // never holds some of them from an older moment. Records of other keys are kept. False, with a
  // warning and nothing written, when `records` or any of its records is not an object, or when
  // the file cannot be written.
  bool StoreAll(const nlohmann::json& records);
  bool Exists(std::string_view key);
  // Copies the stored fields of `key` over the fields of `existing` (an object, or null which
  // becomes one); fields only `existing` has stay. False, with `existing` unchanged, when there
  // is no such record.
  bool LoadInto(std::string_view key, nlohmann::json& existing);

 private:
  struct Document;  // the file as read: its records and whether the main file was good
  Document Read();

  std::filesystem::path folder_;
  bool keepBackup_ = true;
};

}  // namespace platform
