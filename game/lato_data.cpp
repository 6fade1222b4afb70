/*
 * Resolves a level to a reference into the list or to a static default that outlives the call.
 */
#include "game/lato_data.h"

#include <algorithm>

namespace clackworks {

const LatoLevelConfig& LatoData::operator[](int32_t level) const {
  static const LatoLevelConfig kWhite{};
  // Tested first, since an empty list would make last -1, below std::clamp's lower bound.
  if (levelConfigs.empty()) return kWhite;
  const int32_t last = static_cast<int32_t>(levelConfigs.size()) - 1;
  return levelConfigs[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

}  // namespace clackworks
