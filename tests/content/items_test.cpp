// The templates the game and its widgets spawn work in the real scene: clack and merge effects
// appear under "FX Area" and remove themselves, every clack floats a "+ $" item that goes away
// after its steps, pop tips show, floating numbers and health bars come from the pool and go
// back to it.
#include <gtest/gtest.h>

#include <string>

#include "content/templates/template_names.h"
#include "game/data_manager.h"
#include "game/ui_game.h"
#include "platform/packages/pool_manager.h"
#include "tests/content/content_fixture.h"
#include "ui/ui_damage_num.h"
#include "ui/ui_health_bar.h"
#include "ui/ui_hud_item.h"
#include "ui/ui_pop_tip_item.h"

namespace {

using content_fixture::GameWorld;

class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override { world.Step(GameWorld::kFrame); }

  int Effects(const char* name) {
    int count = 0;
    for (platform::Transform* child : clackworks::GameManager::FxArea()->Children())
      count += child->sceneObject().Name() == name;
    return count;
  }
  clackworks::UIGame& Screen() { return *clackworks::UIGame::instance; }

  GameWorld world;
};

TEST_F(ItemsTest, ClacksSpawnAnEffectAndAFloatingAmountThatGoAway) {
  // The first hanger's toy clacks about once a second.
  int most = 0, hud = 0;
  for (int frame = 0; frame < 90; ++frame) {
    world.Step(GameWorld::kFrame);
    most = std::max(most, Effects(clackworks::content::names::kClackEffect));
    hud = std::max(hud, static_cast<int>(world.FindObjectsOfType<clackworks::UIHudItem>().size()));
  }
  EXPECT_GE(most, 1);
  EXPECT_GE(hud, 1);
  auto items = world.FindObjectsOfType<clackworks::UIHudItem>();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front()->text->Text().rfind("+ $2", 0), 0u);
  // Stop the swing: everything spawned is gone a second later.
  world.Groups().front()->hangers.front()->Lato->sceneObject().SetActive(false);
  world.Seconds(1.2);
  EXPECT_EQ(Effects(clackworks::content::names::kClackEffect), 0);
  EXPECT_TRUE(world.FindObjectsOfType<clackworks::UIHudItem>().empty());
}

TEST_F(ItemsTest, AMergeEffectRemovesItself) {
  world.Cells().front()->AddItem();
  world.Step(GameWorld::kFrame);
  EXPECT_EQ(Effects(clackworks::content::names::kMergeEffect), 1);
  world.Seconds(1.2);
  EXPECT_EQ(Effects(clackworks::content::names::kMergeEffect), 0);
}

TEST_F(ItemsTest, PopTipsFloatingNumbersAndHealthBars) {
  Screen().popTip->AddPureText("HELLO");
  world.Seconds(0.5);
  ASSERT_EQ(Screen().popTip->activeItems.size(), 1u);
  EXPECT_EQ(Screen().popTip->activeItems.front()->text->Text(), "HELLO");

  auto* area = world.FindObjectOfType<clackworks::UIDamageNumArea>();
  ASSERT_TRUE(area);
  clackworks::UIDamageNum* number = area->Add(42, {0, 0, 0}, false);
  ASSERT_TRUE(number);
  EXPECT_EQ(number->text->Text(), "42");
  world.Seconds(1.2);
  EXPECT_FALSE(number->sceneObject().ActiveSelf());
  EXPECT_EQ(platform::PoolManager::Instance().IdleCount(area->damageNumPrefab), 1);

  clackworks::UIHealthBarHUD* bar =
      Screen().areaHealthBar->AddHealthBar(&world.Cells().front()->transform(), {0, 2, 0});
  ASSERT_TRUE(bar);
  bar->SetIsShowed(true);
  bar->SetValue(0.4f);
  world.Seconds(0.5);
  EXPECT_FLOAT_EQ(bar->Value(), 0.4f);
  EXPECT_TRUE(bar->IsShowed());
  world.Seconds(2);
  EXPECT_FALSE(bar->IsShowed());  // hides itself after its show time
}

}  // namespace
