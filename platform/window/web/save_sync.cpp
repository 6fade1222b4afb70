#include "platform/window/web/save_sync.h"

#include <sys/stat.h>

#include <emscripten/emscripten.h>

namespace platform {
namespace {

// Module.clackworksSyncSaves is set up by idbfs_saves.js; without it (a page that did not load
// that script) saves stay in memory.
// clang-format off
EM_JS(void, WriteSavesThrough, (), {
  if (Module['clackworksSyncSaves']) Module['clackworksSyncSaves']();
});
// clang-format on

}  // namespace

SaveSync::SaveSync(std::filesystem::path saveFile) : file_(std::move(saveFile)), synced_(Read()) {}

SaveSync::Stamp SaveSync::Read() const {
  struct stat status {};
  if (stat(file_.c_str(), &status) != 0) return {};
  return {static_cast<std::uint64_t>(status.st_ino), static_cast<std::int64_t>(status.st_mtime),
          static_cast<std::int64_t>(status.st_size)};
}

void SaveSync::AfterCallback() {
  const Stamp now = Read();
  if (now == synced_) return;
  synced_ = now;
  WriteSavesThrough();
}

}  // namespace platform
