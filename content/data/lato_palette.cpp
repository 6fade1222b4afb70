#include "content/data/lato_palette.h"

namespace clackworks::content {
namespace {

constexpr glm::vec4 Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          1.0f};
}

}  // namespace

const std::vector<glm::vec4>& LevelColors() {
  static const std::vector<glm::vec4> colors = {
      Rgb(86, 180, 233),   //  0 sky blue
      Rgb(230, 159, 0),    //  1 orange
      Rgb(0, 158, 115),    //  2 bluish green
      Rgb(213, 94, 0),     //  3 vermillion
      Rgb(204, 121, 167),  //  4 reddish purple
      Rgb(224, 196, 24),   //  5 yellow
      Rgb(0, 114, 178),    //  6 blue
      Rgb(136, 34, 85),    //  7 wine
      Rgb(68, 170, 153),   //  8 teal
      Rgb(186, 164, 62),   //  9 olive gold
      Rgb(72, 52, 160),    // 10 indigo
      Rgb(122, 136, 164),  // 11 slate
      Rgb(255, 196, 48),   // 12 gold
      Rgb(46, 46, 56),     // 13 onyx
      Rgb(226, 62, 136),   // 14 magenta
  };
  return colors;
}

std::shared_ptr<LatoData> MakeLatoData() {
  auto data = std::make_shared<LatoData>();
  for (const glm::vec4& color : LevelColors()) data->levelConfigs.push_back({color});
  return data;
}

}  // namespace clackworks::content
