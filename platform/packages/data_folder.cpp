/*
 * Picks the game's data folder from the environment and finds out by trying whether a folder can
 * be written, giving trouble back as text.
 */
#include "platform/packages/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "platform/packages/file_io.h"

namespace platform {
namespace {
// An unset, empty or relative variable is ignored, as the base-directory convention asks.
const char* AbsolutePathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : nullptr;
}
}  // namespace

std::filesystem::path DefaultDataFolder() {
  if (const char* dataHome = AbsolutePathFromEnvironment("XDG_DATA_HOME")) {
    return std::filesystem::path(dataHome) / "clackworks";
  }
  if (const char* home = AbsolutePathFromEnvironment("HOME")) {
    return std::filesystem::path(home) / ".local" / "share" / "clackworks";
  }
  return "clackworks-data";
}

std::string DataFolderProblem(const std::filesystem::path& folder) {
  std::error_code ec;
  if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec))
    return "it is not a folder";
  // Makes missing parents too and reports no error for a folder that already exists; a failed
  // exists check above also ends up here, where ec is set afresh.
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create it (" + ec.message() + ")";
  if (!std::filesystem::is_directory(folder, ec)) return "it is not a folder";
  const std::filesystem::path probe = folder / ".write-test";
  std::string error;
  if (!WriteFileAtomically(probe, "clackworks\n", &error)) return "cannot write in it (" + error + ")";
  // The result in ec is ignored: the write has already given the answer, and a leftover probe does
  // not make the folder unusable.
  std::filesystem::remove(probe, ec);
  return "";
}

}  // namespace platform
