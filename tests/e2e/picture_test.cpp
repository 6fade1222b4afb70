// A headless screenshot of the game shows what a player must see: the toys in their level
// colours, the money counter, and the buttons.
#include "tests/e2e/game_scene_fixture.h"

#include <cmath>

#include "game/data_manager.h"
#include "game/ui_counter.h"
#include "game/ui_game.h"
#include "platform/canvas/text_label.h"
#include "platform/window/headless_view.h"
#include "platform/window/screenshot.h"
#include "util/text_utils.h"

using namespace clackworks;
using e2e::GameScene;

namespace {

float Distance(glm::u8vec4 pixel, glm::vec4 color) {
  return glm::length(glm::vec3(pixel) / 255.0f - glm::vec3(color));
}

TEST(Picture, TheGameShowsToysTheCounterAndTheButtons) {
  std::string error;
  auto view = platform::HeadlessView::Create(540, 960, &error);
  if (!view) GTEST_SKIP() << "no GL here: " << error;
  GameScene game;
  game.App().SetMoney(10000);  // shown with a thousands separator
  game.Buy();
  game.Buy();
  game.Frames(30);
  view->Frame(game);
  const platform::RgbaImage picture = view->Read();
  ASSERT_FALSE(picture.Empty());
  const std::filesystem::path saved = std::filesystem::temp_directory_path() / "clackworks-e2e-game.png";
  platform::WritePng(picture, saved);

  const glm::vec4 toyColor = DataManager::LatoData()[0].color;
  int toysSeen = 0;
  for (Cell* cell : game.FilledCells()) {
    const glm::vec2 at =
        glm::vec2(platform::Camera::Main()->WorldToScreenPoint(cell->lato->sphereL->Position()));
    // Somewhere on the sphere the lit surface is close to the level colour.
    float best = 10;
    for (int dy = -6; dy <= 6; dy += 2)
      for (int dx = -6; dx <= 6; dx += 2)
        best = std::min(best, Distance(picture.AtBottomLeft(int(at.x) + dx, int(at.y) + dy), toyColor));
    toysSeen += best < 0.35f;
  }
  EXPECT_EQ(toysSeen, 2) << "see " << saved;

  const glm::u8vec4 background = picture.AtBottomLeft(2, 2);
  for (std::string_view event : {Events::ADD_LATOITEM, Events::SPEED_UP, Events::UI_OPTIONS_OPEN}) {
    const glm::vec2 at = GameScene::ScreenPointOf(*game.ButtonRaising(event));
    EXPECT_GT(glm::length(glm::vec3(picture.AtBottomLeft(int(at.x), int(at.y))) - glm::vec3(background)),
              30.0f)
        << event << ": nothing drawn at the button; see " << saved;
  }

  // The counter's text: bright glyph pixels inside its rectangle.
  const platform::TextLabel& counter = *UIGame::instance->money->text;
  EXPECT_EQ(counter.Text(), TextUtils::Comma(game.App().Money()));
  const platform::Rect rect = static_cast<const platform::RectTransform&>(counter.transform()).ScreenRect();
  int bright = 0;
  for (int y = int(rect.Min().y); y < int(rect.Max().y); ++y)
    for (int x = int(rect.Min().x); x < int(rect.Max().x); ++x) {
      const glm::u8vec4 p = picture.AtBottomLeft(x, y);
      bright += p.r > 200 && p.g > 200 && p.b > 200;
    }
  EXPECT_GT(bright, 30) << "the counter text is not drawn; see " << saved;
}

}  // namespace
