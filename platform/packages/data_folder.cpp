#include "platform/packages/data_folder.h"

#include <cstdlib>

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

}  // namespace platform
