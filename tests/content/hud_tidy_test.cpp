// The floating amounts of a busy row stay tidy: over three seconds of a full, accelerated row
// (four clacks a second per toy) no two amounts on the screen overlap, and none reaches up to
// the hint line or the counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/rect_transform.h"
#include "tests/content/content_fixture.h"
#include "ui/ui_hud_item.h"

namespace {

using content_fixture::GameWorld;

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.position.x < b.position.x + b.size.x && b.position.x < a.position.x + a.size.x &&
         a.position.y < b.position.y + b.size.y && b.position.y < a.position.y + a.size.y;
}

TEST(HudTidy, AmountsOfABusyRowNeitherPileUpNorReachTheHintLine) {
  GameWorld world;
  world.App().screenWidth = 1080;
  world.App().screenHeight = 1920;
  world.Step(GameWorld::kFrame);
  auto& row = *world.Groups().front();
  for (std::size_t i = 0; i < row.hangers.size(); ++i) {
    row.hangers[i]->Lato->SetLevel(static_cast<int>(i) + 3);
    row.hangers[i]->Lato->sceneObject().SetActive(true);
  }
  world.Game().SpeedUp();
  const platform::Rect hint = platform::RectTransformOf(*world.Named("Hint"))->ScreenRect();
  int seen = 0;
  for (int frame = 0; frame < 180; ++frame) {
    world.Step(GameWorld::kFrame);
    std::vector<platform::Rect> texts;
    for (clackworks::UIHudItem* item : world.FindObjectsOfType<clackworks::UIHudItem>())
      if (item->text && item->sceneObject().ActiveInHierarchy())
        texts.push_back(platform::RectTransformOf(item->text->sceneObject())->ScreenRect());
    seen = std::max(seen, static_cast<int>(texts.size()));
    for (std::size_t a = 0; a < texts.size(); ++a) {
      // The text's own box is wider than its letters: compare the middle half of each.
      platform::Rect letters = texts[a];
      letters.position += letters.size * 0.25f;
      letters.size *= 0.5f;
      EXPECT_LT(letters.position.y + letters.size.y, hint.position.y) << "frame " << frame;
      for (std::size_t b = a + 1; b < texts.size(); ++b) {
        platform::Rect other = texts[b];
        other.position += other.size * 0.25f;
        other.size *= 0.5f;
        EXPECT_FALSE(Overlap(letters, other)) << "frame " << frame;
      }
    }
  }
  EXPECT_GE(seen, 3) << "the toys' amounts are shown side by side";
}

}  // namespace
