// The game scene drawn headless: the toys show their level colours, the screen its buttons, each
// quality level its own vignette, the options page its title. Set CLACKWORKS_SCREENSHOT_DIR to keep
// the pictures (full size).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/data/lato_palette.h"
#include "game/data_manager.h"
#include "game/events.h"
#include "platform/canvas/canvas_group.h"
#include "platform/core/facades.h"
#include "platform/packages/event_bus.h"
#include "platform/window/headless_view.h"
#include "tests/content/picture_fixture.h"

namespace {

using content_fixture::GameWorld;

const char* KeepDir() {
  const char* dir = std::getenv("CLACKWORKS_SCREENSHOT_DIR");
  return dir && *dir ? dir : nullptr;
}

void Keep(const platform::RgbaImage& image, const std::string& name) {
  if (!KeepDir()) return;
  std::string error;
  EXPECT_TRUE(platform::WritePng(image, std::filesystem::path(KeepDir()) / name, &error)) << error;
}

// The part of `image` from (x, y) (top-left) of w x h pixels.
platform::RgbaImage Crop(const platform::RgbaImage& image, int x, int y, int w, int h) {
  platform::RgbaImage out;
  out.width = w;
  out.height = h;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      const glm::u8vec4 p = image.At(x + col, y + row);
      out.rgba.insert(out.rgba.end(), {p.r, p.g, p.b, p.a});
    }
  return out;
}

// The mean colour (0..1) of the 5 x 5 pixels around a screen point (origin bottom-left).
glm::vec3 MeanColor(const platform::RgbaImage& image, glm::vec2 at) {
  glm::vec3 sum(0);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      sum += glm::vec3(image.AtBottomLeft(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy));
  return sum / (25.0f * 255.0f);
}

// Colour without its brightness, so lit and shaded parts of a sphere compare alike.
glm::vec3 Chroma(glm::vec3 c) { return c / std::max({c.r, c.g, c.b, 1e-3f}); }

// The index of the entry of `palette` whose chroma is nearest the colour's.
int NearestLevel(glm::vec3 color, const std::vector<glm::vec4>& palette, int count) {
  int best = -1;
  float bestDistance = 1e9f;
  for (int i = 0; i < count; ++i) {
    const float d = glm::distance(Chroma(color), Chroma(glm::vec3(palette[static_cast<std::size_t>(i)])));
    if (d < bestDistance) bestDistance = d, best = i;
  }
  return best;
}

class Screenshot : public content_fixture::PictureTest {
 protected:
  void SetUp() override {
    const int width = KeepDir() ? 1080 : 540;
    Open(width, width * 16 / 9);  // the screen size is the view's from the first frame on
  }

  // Toys of levels 0.. on the first row, levels 0..5 on the board's first cells.
  void FillToys() {
    auto& row = *world->Groups().front();
    for (int i = 0; i < static_cast<int>(row.hangers.size()); ++i) {
      clackworks::Lato& slot = *row.hangers[static_cast<std::size_t>(i)]->Lato;
      slot.SetLevel(i);
      slot.sceneObject().SetActive(true);
    }
    auto cells = world->Cells();
    for (int i = 0; i < 6; ++i) {
      cells[static_cast<std::size_t>(i)]->AddItem();
      cells[static_cast<std::size_t>(i)]->lato->SetLevel(i);
    }
  }
};

TEST_F(Screenshot, ShowsTheToysColoursAndTheButtons) {
  FillToys();
  const platform::RgbaImage image = Shot(0.5);
  Keep(image, "game_board.png");
  platform::Camera& camera = *platform::Camera::Main(*world);
  const auto& palette = clackworks::content::LevelColors();
  const auto cells = world->Cells();
  for (int level = 0; level < 6; ++level) {
    const clackworks::Lato& toy = *cells[static_cast<std::size_t>(level)]->lato;
    // Below the label, on the shaded side of the left sphere.
    const glm::vec3 point = toy.sphereL->Position() + glm::vec3(-0.3f, -0.45f, -0.4f);
    const glm::vec3 color = MeanColor(image, glm::vec2(camera.WorldToScreenPoint(point)));
    EXPECT_EQ(NearestLevel(color, palette, 6), level)
        << "cell " << level << " shows " << color.r << ", " << color.g << ", " << color.b;
  }
  // The buttons' faces, beside their labels: orange, green (affordable), blue.
  auto face = [&](const char* name) {
    const platform::Rect r = platform::RectTransformOf(*world->Named(name))->ScreenRect();
    return MeanColor(image, r.position + r.size * glm::vec2(0.1f, 0.55f));
  };
  const glm::vec3 speed = face("Speed Button"), buy = face("Buy Button"), options = face("Options Button");
  EXPECT_TRUE(speed.r > speed.g && speed.g > speed.b) << speed.r << ", " << speed.g << ", " << speed.b;
  EXPECT_TRUE(buy.g > buy.r + 0.2f && buy.g > buy.b + 0.2f) << buy.r << ", " << buy.g << ", " << buy.b;
  EXPECT_TRUE(options.b > options.r + 0.2f) << options.r << ", " << options.g << ", " << options.b;
  // Without the money for the price the buy button turns grey.
  world->SetMoney(0);
  const platform::RgbaImage poor = Shot(0.1);
  const platform::Rect r = platform::RectTransformOf(*world->Named("Buy Button"))->ScreenRect();
  const glm::vec3 grey = MeanColor(poor, r.position + r.size * glm::vec2(0.1f, 0.55f));
  EXPECT_LT(grey.g - grey.b, 0.1f) << grey.r << ", " << grey.g << ", " << grey.b;
}

TEST_F(Screenshot, ADraggedToyHangsFromTheFinger) {
  platform::Camera& camera = *platform::Camera::Main(*world);
  world->Tap(world->ScreenCenter(*world->Named("Buy Button")));
  const platform::RgbaImage merge = Shot(0.08);
  Keep(merge, "game_merge.png");
  Keep(Crop(merge, 0, merge.height * 55 / 100, merge.width / 2, merge.width / 4), "game_merge_cell.png");
  clackworks::Cell& cell = *world->Cells().front();
  ASSERT_TRUE(cell.hasLato);

  const glm::vec2 from(camera.WorldToScreenPoint(cell.lato->sphereL->Position() + glm::vec3(0.55f, 0, 0)));
  const glm::vec2 to = from + glm::vec2(0.12f, 0.22f) * static_cast<float>(view->Width());
  world->Press(from);
  for (int i = 1; i <= 8; ++i) world->MoveTo(from + (to - from) * (static_cast<float>(i) / 8.0f));
  const platform::RgbaImage image = Shot(0.05);
  Keep(image, "game_drag.png");
  // The token's spheres hang below the pointer in the toy's colour, the hand over the pointer.
  const auto* token = world->Named("Lato Item")->GetComponent<clackworks::Lato>();
  ASSERT_TRUE(token->sceneObject().ActiveInHierarchy());
  const glm::vec3 sphere =
      token->sphereR->Position() + glm::vec3(-0.25f, -0.3f, -0.4f);  // the one not under the hand
  const glm::vec3 seen = MeanColor(image, glm::vec2(camera.WorldToScreenPoint(sphere)));
  EXPECT_EQ(NearestLevel(seen, clackworks::content::LevelColors(), 6), 0)
      << seen.r << ", " << seen.g << ", " << seen.b;
  const glm::vec3 palm = MeanColor(image, to + glm::vec2(0.035f, -0.07f) * static_cast<float>(view->Width()));
  EXPECT_GT(std::min({palm.r, palm.g, palm.b}), 0.8f) << palm.r << ", " << palm.g << ", " << palm.b;
  world->Release(to);

  // A press on the buy button without the money says what is missing.
  world->SetMoney(0);
  world->Tap(world->ScreenCenter(*world->Named("Buy Button")));
  Keep(Shot(0.6), "game_tip.png");
  bool shown = false;
  for (auto* label : world->FindObjectsOfType<platform::TextLabel>())
    shown = shown || (label->Text() == "NEED $24" && platform::GroupAlpha(label->sceneObject()) > 0.5f);
  EXPECT_TRUE(shown);
}

// Later in a game: every row open and full, the board full, every colour of the table.
TEST_F(Screenshot, EveryRowOpenAndFull) {
  for (clackworks::LockArea* lock : world->Locks()) lock->UnlockLatoHangerGroup();
  int level = 0;
  std::vector<clackworks::Lato*> toys;
  for (clackworks::LatoHangerGroup* group : world->Groups())
    for (auto& hanger : group->hangers) {
      hanger->Lato->SetLevel(level++);
      hanger->Lato->sceneObject().SetActive(true);
      toys.push_back(hanger->Lato.get());
    }
  for (clackworks::Cell* cell : world->Cells()) {
    cell->AddItem();
    cell->lato->SetLevel(level++ % 15);
    toys.push_back(cell->lato.get());
  }
  const platform::RgbaImage image = Shot(1.6);
  Keep(image, "game_late.png");
  // Each toy shows the colour of its level (levels past the table's end repeat it), and together
  // they show every colour of the table. Some table colours come in close families (yellow, gold
  // and olive gold; orange, vermillion and gold; wine and magenta) that lie closer together than
  // the light's shift, so a toy's own colour must be among the three table colours nearest to what
  // it shows.
  platform::Camera& camera = *platform::Camera::Main(*world);
  const auto& palette = clackworks::content::LevelColors();
  std::set<std::size_t> shown;
  for (const clackworks::Lato* toy : toys) {
    const std::size_t entry = static_cast<std::size_t>(toy->level) % palette.size();
    const glm::vec3 point = toy->sphereL->Position() + glm::vec3(-0.3f, -0.45f, -0.4f);
    const glm::vec3 color = MeanColor(image, glm::vec2(camera.WorldToScreenPoint(point)));
    const float own = glm::distance(Chroma(color), Chroma(glm::vec3(palette[entry])));
    int nearer = 0;  // table colours nearer to what the toy shows than its own
    for (const glm::vec4& other : palette)
      nearer += glm::distance(Chroma(color), Chroma(glm::vec3(other))) < own ? 1 : 0;
    EXPECT_LT(nearer, 3) << "level " << toy->level << " shows " << color.r << ", " << color.g << ", "
                         << color.b;
    if (nearer < 3) shown.insert(entry);
  }
  EXPECT_EQ(shown.size(), palette.size());
  world->Get<platform::EventBus>().Raise(clackworks::Events::SPEED_UP);
  Keep(Shot(1.2), "game_late_speed.png");
}

// The mean brightness (0..1) of the four corner squares (a tenth of the width on a side), where
// the vignette of the quality level darkens the picture and nothing moves.
float CornerBrightness(const platform::RgbaImage& image) {
  const int n = image.width / 10;
  float sum = 0;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      for (auto [cx, cy] :
           {std::pair{x, y}, std::pair{image.width - 1 - x, y}, std::pair{x, image.height - 1 - y},
            std::pair{image.width - 1 - x, image.height - 1 - y}}) {
        const glm::u8vec4 p = image.At(cx, cy);
        sum += static_cast<float>(p.r + p.g + p.b) / (3.0f * 255.0f);
      }
  return sum / static_cast<float>(4 * n * n);
}

// The pixels of a text label's rectangle that are near white.
int WhitePixels(const platform::RgbaImage& image, const platform::TextLabel& label) {
  const platform::Rect r = platform::RectTransformOf(label.sceneObject())->ScreenRect();
  int white = 0;
  for (int y = static_cast<int>(r.position.y); y < static_cast<int>(r.position.y + r.size.y); ++y)
    for (int x = static_cast<int>(r.position.x); x < static_cast<int>(r.position.x + r.size.x); ++x) {
      const glm::u8vec4 p = image.AtBottomLeft(x, y);
      white += std::min({p.r, p.g, p.b}) > 220 ? 1 : 0;
    }
  return white;
}

TEST_F(Screenshot, AtEachQuality) {
  Keep(Shot(1.0), "game_start.png");
  FillToys();
  world->SetMoney(640);
  const platform::RgbaImage medium = Shot(1.3);
  Keep(medium, "game_medium.png");
  world->Tap(world->ScreenCenter(*world->Named("Speed Button")));
  const platform::RgbaImage speed = Shot(1.5);
  Keep(speed, "game_speed.png");
  Keep(Crop(speed, 0, 250, speed.width / 2, speed.width / 4), "game_speed_row.png");
  clackworks::DataManager::QualityData().SetQuality("High");
  const platform::RgbaImage high = Shot(0.2);
  Keep(high, "game_high.png");
  Keep(Crop(high, high.width / 2, 250, high.width / 2, high.width / 4), "game_high_row.png");
  clackworks::DataManager::QualityData().SetQuality("Ultra");
  const platform::RgbaImage ultra = Shot(0.2);
  Keep(ultra, "game_ultra.png");
  clackworks::DataManager::QualityData().SetQuality("Low");
  const platform::RgbaImage low = Shot(0.2);
  Keep(low, "game_low.png");
  platform::TextLabel* title = nullptr;
  for (auto* label : world->FindObjectsOfType<platform::TextLabel>(true))
    if (label->Text() == "OPTIONS") title = label;
  ASSERT_NE(title, nullptr);
  world->Get<platform::EventBus>().Raise(clackworks::Events::UI_OPTIONS_OPEN);
  const platform::RgbaImage options = Shot(0.6);
  Keep(options, "game_options.png");
  // The page's title is drawn in white where nothing white was before the page opened.
  EXPECT_EQ(WhitePixels(low, *title), 0);
  EXPECT_GT(WhitePixels(options, *title), 200);

  world->Get<platform::EventBus>().Raise(clackworks::Events::UI_OPTIONS_CLOSE);
  world->Seconds(0.6);
  // With the page closed again, the same moment at each level, a frame apart: every level's vignette differs
  // from Medium's (none at Low, stronger at High and stronger still at Ultra).
  std::map<std::string, float> corners;
  for (const char* level : {"Medium", "Low", "High", "Ultra"}) {
    clackworks::DataManager::QualityData().SetQuality(level);
    corners[level] = CornerBrightness(Shot(1.0 / 60));
  }
  EXPECT_GT(corners["Low"], corners["Medium"] + 0.01f);
  EXPECT_LT(corners["High"], corners["Medium"] - 0.005f);
  EXPECT_LT(corners["Ultra"], corners["High"] - 0.01f);
}

}  // namespace
