#pragma once
// SaveStore: named records (key -> JSON object) kept together in one file, "save.json", in the
// data folder (see data_folder.h; tests and --data-dir point it elsewhere).
//
// Every Store rewrites the file through a temporary file that is flushed and renamed over it, so
// a crash leaves either the old file or the new one. With backups on (the default) the previous
// good file is kept as "save.json.bak" first.
//
// A file is good only when its records can be used: it is a regular file of at most
// kMaxFileBytes, nests at most kMaxDepth levels, parses as a JSON object, and every record with
// a registered check passes it. Any other file is damaged: it is moved aside as
// "save.json.damaged-<time>" with one warning and reads as absent; the backup then stands in for
// it when the backup is good. A damaged or unreadable file that cannot be moved aside is left in
// place and never written over (stores fail until it is mended). Only a good file is ever copied
// to the backup. Nothing here throws, and nothing recurses deeper than kMaxDepth.
//
// Each call reads the file afresh: records are small and read at start and written at save
// moments.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class SaveStore {
 public:
  static constexpr const char* kFileName = "save.json";
  static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
  static constexpr std::size_t kMaxDepth = 64;

  // Says whether a stored record can be used; fills `problem` (one short phrase) when not. A
  // check that throws counts as a failed check.
  using RecordCheck = std::function<bool(const nlohmann::json& record, std::string& problem)>;
  enum class Presence { kOptional, kRequired };
  // Called after every write of the file with whether it was stored.
  using WriteListener = std::function<void(bool stored)>;

  SaveStore();  // the default data folder
  explicit SaveStore(std::filesystem::path folder);
  ~SaveStore();

  const std::filesystem::path& Folder() const { return folder_; }
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  std::filesystem::path FilePath() const { return folder_ / kFileName; }
  std::filesystem::path BackupPath() const;

  bool KeepBackup() const { return keepBackup_; }
  void SetKeepBackup(bool keep) { keepBackup_ = keep; }

  // Registers the owner's check of the record `key` (replacing an earlier one). The check is
  // asked about the record whenever a file holds it; a file without the record is good unless
  // the record is kRequired. Records about to be stored are checked too: a record its own check
  // refuses is not written. (A file written without a kRequired record, by a store of other
  // records before the first one of it, reads as damaged.)
  void SetRecordCheck(std::string key, RecordCheck check, Presence presence = Presence::kOptional);
  void SetWriteListener(WriteListener listener) { writeListener_ = std::move(listener); }
  // Stores asked for so far, stored or refused: tells a caller that a save moment happened.
  std::size_t StoreCount() const { return storeCount_; }

  // Stores `record` (a JSON object) under `key`, replacing a previous record of that key and
  // keeping the others. False, with a warning, when `record` is not an object or fails its
  // check, or the file cannot be written.
  bool Store(std::string_view key, const nlohmann::json& record);
  // Stores every record of `records` (an object: key -> JSON object) in one write, so the file
  // never holds some of them from an older moment. Records of other keys are kept while the file
  // stays within kMaxFileBytes. False, with a warning and nothing written, when `records` or any
  // of its records is not an object or fails its check, or when the file cannot be written.
  bool StoreAll(const nlohmann::json& records);
  bool Exists(std::string_view key);
  // Copies the stored fields of `key` over the fields of `existing` (an object, or null which
  // becomes one); fields only `existing` has stay. False, with `existing` unchanged, when there
  // is no such record.
  bool LoadInto(std::string_view key, nlohmann::json& existing);

  // After a read that found the file damaged and no good backup: the record of `key` as the
  // damaged file held it, when that file parsed (it failed a check), so its loader can keep the
  // good fields and give the bad ones their defaults. Null otherwise. Each read sets it afresh.
  const nlohmann::json& DamagedRecord(std::string_view key) const;

 private:
  struct Check {
    RecordCheck check;
    Presence presence;
  };
  struct Document;  // the records as read and the state of the main file and the backup
  struct FileLoad;
  Document Read();
  FileLoad LoadFile(const std::filesystem::path& path, std::string& problems) const;
  // Why `records` fails the registered checks, or "" when it passes them; with `requireAll` a
  // missing kRequired record is a problem too.
  std::string CheckProblem(const nlohmann::json& records, bool requireAll) const;
  bool Reject(const std::string& why);  // warns, tells the listener, false

  std::filesystem::path folder_;
  bool keepBackup_ = true;
  std::map<std::string, Check, std::less<>> checks_;
  std::unique_ptr<nlohmann::json> damagedRecords_;  // an object
  WriteListener writeListener_;
  std::size_t storeCount_ = 0;
};

}  // namespace platform
