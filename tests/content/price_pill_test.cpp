// The buy button's price pill holds the longest price of the economy (the price stops at the
// 32-bit maximum): the laid-out text stays inside its box, and the box stays clear of the dot.
#include <gtest/gtest.h>

#include <limits>

#include "platform/render/opengl/font_atlas.h"
#include "platform/render/opengl/text_drawer.h"
#include "platform/render/opengl/text_layout.h"
#include "tests/content/content_fixture.h"

namespace {

using content_fixture::GameWorld;

TEST(PricePill, TheLongestPriceFitsClearOfTheDot) {
  platform::gl::FontAtlas font;
  if (!font.Load(platform::gl::kBoldFontPath)) GTEST_SKIP() << "no font here";
  GameWorld world;
  world.App().screenWidth = 1080;
  world.App().screenHeight = 1920;
  world.Step(GameWorld::kFrame);
  world.Game().costPrice = std::numeric_limits<std::int32_t>::max();
  world.Step(GameWorld::kFrame);

  platform::SceneObject* cost = world.Named("Cost");
  platform::SceneObject* dot = world.Named("Dot");
  ASSERT_TRUE(cost && dot);
  const auto* label = cost->GetComponent<platform::TextLabel>();
  ASSERT_EQ(label->Text(), "$2147483647");
  const platform::Rect box = platform::RectTransformOf(*cost)->ScreenRect();
  const platform::Rect dotBox = platform::RectTransformOf(*dot)->ScreenRect();
  // Canvas units are the screen's pixels on the 1080-wide reference.
  const float width =
      platform::gl::LayoutText(font, label->Runs(), label->fontSize, label->alignment, std::nullopt)
          .bounds.size.x;
  EXPECT_LE(width, box.size.x);
  EXPECT_GE(box.position.x, dotBox.position.x + dotBox.size.x);
  const platform::SceneObject& pillObject = cost->transform().Parent()->sceneObject();
  const platform::Rect pill = platform::RectTransformOf(pillObject)->ScreenRect();
  EXPECT_LE(box.position.x + box.size.x, pill.position.x + pill.size.x);
}

}  // namespace
