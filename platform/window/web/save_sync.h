#pragma once
// SaveSync: in the browser the save folder lives in memory, mounted over IndexedDB and loaded
// from it before main starts (idbfs_saves.js). After any event or frame that wrote the save
// file, SaveSync writes the folder through to IndexedDB, so a closed tab keeps every save.
#include <cstdint>
#include <filesystem>

namespace platform {

class SaveSync {
 public:
  explicit SaveSync(std::filesystem::path saveFile);

  // Writes the folder through when the save file changed since the last write-through.
  void AfterCallback();

 private:
  // The save store writes a new file and renames it over the old one, so each save has a file
  // of its own (the modification time alone is too coarse: whole seconds).
  struct Stamp {
    std::uint64_t file = 0;
    std::int64_t written = 0;
    std::int64_t size = -1;
    bool operator==(const Stamp&) const = default;
  };
  Stamp Read() const;

  std::filesystem::path file_;
  Stamp synced_;
};

}  // namespace platform
