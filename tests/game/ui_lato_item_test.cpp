// The toy icon: the level is held within the icon list and picks the image's sprite.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/ui_lato_item.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "tests/support/headless_world.h"

namespace {

// Ten icons make 0 to 9 the valid levels; the cases below depend on this size.
constexpr int kIcons = 10;

struct LevelCase {
  const char* name;
  std::int32_t set;
  std::int32_t shown;  // the level read back and the icon shown
};
// GoogleTest finds this overload by argument lookup and prints the case name instead of raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

// Puts an image and the toy icon on one object, since the icon changes the image beside it.
class UILatoItemTest : public ::testing::TestWithParam<LevelCase> {
 protected:
  UILatoItemTest() {
    for (int i = 0; i < kIcons; ++i) {
      auto sprite = std::make_shared<platform::Sprite>();
      sprite->name = "Lato " + std::to_string(i);
      icons.push_back(sprite);
    }
    platform::SceneObject* object = world.CreateWith<platform::RectTransform>("Lato Icon");
    image = object->AddComponent<platform::Image>();
    // The icon list is assigned in the setup callback, before a test sets a level.
    item =
        object->AddComponent<clackworks::UILatoItem>([&](clackworks::UILatoItem& i) { i.latoIcons = icons; });
  }

  testing_support::HeadlessWorld world;
  std::vector<platform::SpriteRef> icons;
  platform::Image* image = nullptr;
  clackworks::UILatoItem* item = nullptr;
};

TEST_P(UILatoItemTest, ShowsTheIconOfTheLevelHeldWithinTheList) {
  item->SetLevel(GetParam().set);
  EXPECT_EQ(item->Level(), GetParam().shown);
  // Each icon is its own sprite object, so equality proves that the right entry was picked.
  EXPECT_EQ(image->sprite, icons[static_cast<std::size_t>(GetParam().shown)]);
}

// The last two cases cross the ends: 99 is held at 9 and -1 at 0.
INSTANTIATE_TEST_SUITE_P(Levels, UILatoItemTest,
                         ::testing::Values(LevelCase{"First", 0, 0}, LevelCase{"Middle", 4, 4},
                                           LevelCase{"Last", 9, 9}, LevelCase{"PastTheLast", 99, 9},
                                           LevelCase{"Negative", -1, 0}),
                         [](const ::testing::TestParamInfo<LevelCase>& param) {
                           return std::string(param.param.name);
                         });

// An empty list has no last index to hold a level to, so 3 reads back as 0.
TEST(UILatoItemEmptyTest, WithoutIconsTheLevelReadsZeroAndTheImageKeepsItsSprite) {
  testing_support::HeadlessWorld world;
  platform::SceneObject* object = world.CreateWith<platform::RectTransform>("Lato Icon");
  auto* image = object->AddComponent<platform::Image>();
  const auto authored = std::make_shared<platform::Sprite>();
  // A sprite set beforehand shows whether SetLevel leaves the image alone or clears it.
  image->sprite = authored;
  auto* item = object->AddComponent<clackworks::UILatoItem>();

  item->SetLevel(3);
  EXPECT_EQ(item->Level(), 0);
  EXPECT_EQ(image->sprite, authored);
}

}  // namespace
