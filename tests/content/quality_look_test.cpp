// Each quality level looks different from its neighbours on this machine's driver: the same
// moment drawn at Low, Medium, High and Ultra differs visibly between each pair of neighbours
// (High gains post-processing over Medium that does not rest on MSAA, which drivers may cap).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/data_manager.h"
#include "tests/content/picture_fixture.h"

namespace {

// The share of pixels whose colour moved by more than 6 levels in some channel.
double DifferingShare(const platform::RgbaImage& a, const platform::RgbaImage& b) {
  std::size_t differing = 0;
  for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
    int most = 0;
    for (std::size_t c = 0; c < 3; ++c)
      most = std::max(most, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
    if (most > 6) ++differing;
  }
  return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

class QualityLook : public content_fixture::PictureTest {
 protected:
  void SetUp() override { Open(540, 960); }
};

TEST_F(QualityLook, EachLevelDiffersVisiblyFromItsNeighbours) {
  auto& row = *world->Groups().front();
  for (std::size_t i = 0; i < row.hangers.size(); ++i) {
    row.hangers[i]->Lato->SetLevel(static_cast<int>(i) * 2);
    row.hangers[i]->Lato->sceneObject().SetActive(true);
  }
  world->Seconds(1);
  platform::RgbaImage shots[4];
  const char* names[4] = {"Low", "Medium", "High", "Ultra"};
  for (int level = 0; level < 4; ++level) {
    clackworks::DataManager::QualityData().SetQuality(names[level]);
    shots[level] = Picture();  // the same moment at every level
  }
  for (int level = 0; level < 3; ++level) {
    const double share = DifferingShare(shots[level], shots[level + 1]);
    std::printf("%s -> %s: %.1f %% of the pixels differ\n", names[level], names[level + 1], 100 * share);
    EXPECT_GT(share, 0.05) << names[level] << " and " << names[level + 1] << " look alike";
  }
}

}  // namespace
