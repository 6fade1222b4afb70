#pragma once
// LatoData: the look of a toy per level (the colour of both spheres), level 0 first. Looking a
// level up never fails: levels below 0 read the first entry, levels past the end the last.
//
//   glm::vec4 colour = (*DataManager::Instance()->latoData)[level].color;
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace clackworks {

struct LatoLevelConfig {
  glm::vec4 color{1.0f};  // RGBA
};

struct LatoData {
  std::vector<LatoLevelConfig> levelConfigs;

  // The entry of `level`, clamped to the list; a white default when the list is empty.
  const LatoLevelConfig& operator[](int32_t level) const;
};

}  // namespace clackworks
