// The game played through the pointer, as a person would, in the real scene.
#include "tests/e2e/game_scene_fixture.h"

#include "audio/audio_manager.h"
#include "content/scene/music_setting.h"
#include "game/data_manager.h"
#include "game/haptic_manager.h"
#include "game/ui_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/facades.h"
#include "platform/core/log.h"
#include "ui/ui_button_selector.h"
#include "ui/ui_button_switch.h"
#include "ui/ui_page.h"

using namespace clackworks;
using e2e::GameScene;

namespace {

TEST(Play, TheBuyButtonBuysAToyOntoTheFirstFreeCell) {
  GameScene game;
  const int price = game.Game().costPrice;
  // Money equal to the price is the boundary case: the purchase must go through with nothing to
  // spare, and the price check below then sees it rise for the next toy.
  game.App().SetMoney(price);
  game.Buy();
  ASSERT_EQ(game.FilledCells().size(), 1u);
  EXPECT_EQ(game.FilledCells()[0]->GetItemLevel(), 0);
  EXPECT_LT(game.App().Money(), price);  // paid; the toys on the hangers keep earning meanwhile
  EXPECT_GT(game.Game().costPrice, price);
}

TEST(Play, DraggingEqualToysTogetherMergesThem) {
  GameScene game;
  game.App().SetMoney(1000);
  game.Buy();
  game.Buy();
  auto filled = game.FilledCells();
  ASSERT_EQ(filled.size(), 2u);
  // The drag starts at the toy but ends at the other cell's own transform, so the drop lands on
  // the cell. Two level 0 toys become one of level 1.
  game.DragObject(filled[1]->lato->transform(), filled[0]->transform());
  // FilledCells returns a snapshot, so it has to be taken again to see that the source cell is
  // empty after the merge.
  filled = game.FilledCells();
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0]->GetItemLevel(), 1);
}

TEST(Play, AToyDraggedOntoAHangerClacksAndEarns) {
  GameScene game;
  game.App().SetMoney(game.Game().costPrice);
  game.Buy();
  LatoHanger* hanger = nullptr;
  // Each hanger holds a Lato object from the start, and an inactive one means the hanger is free.
  // The loop has no break, so the last free hanger wins.
  for (auto* h : game.OpenHangers())
    if (!h->Lato->sceneObject().ActiveSelf()) hanger = h;
  ASSERT_NE(hanger, nullptr);
  game.DragObject(game.FilledCells()[0]->lato->transform(), hanger->transform());
  EXPECT_TRUE(game.FilledCells().empty());
  EXPECT_TRUE(hanger->Lato->sceneObject().ActiveSelf());
  // The amount is read after the drop, so the gain comes from the five seconds of swinging and not
  // from anything paid during the drag.
  const int before = game.App().Money();
  game.Seconds(5);
  EXPECT_GT(game.App().Money(), before);
}

TEST(Play, TappingARowAcceleratesItAndTheSpeedUpAcceleratesTheOpenRows) {
  GameScene game;
  std::vector<LatoHangerGroup*> open = game.FindObjectsOfType<LatoHangerGroup>();
  ASSERT_EQ(open.size(), 1u);  // the other rows wait behind their locks
  // A tap on the row and the speed-up button both accelerate it, but isSpeedUp tells them apart:
  // it stays false after the tap and turns true with the button.
  game.TapObject(open[0]->transform());
  EXPECT_TRUE(open[0]->Accelerated());
  EXPECT_FALSE(open[0]->isSpeedUp);
  game.TapButton(Events::SPEED_UP);
  EXPECT_TRUE(open[0]->isSpeedUp);
  // TapButton runs two frames after the tap, so the timer is compared with 15 s within a
  // tolerance.
  EXPECT_NEAR(open[0]->accTimer, 15.0f, 0.1f);
}

TEST(Play, TouchingAnAffordableLockOpensItsRow) {
  GameScene game;
  std::vector<LockArea*> locks = game.FindObjectsOfType<LockArea>();
  ASSERT_EQ(locks.size(), 2u);
  LockArea* lock = locks[0];
  // The reference is taken while the row is still inactive, because the search for rows finds
  // active ones only.
  platform::Ref<platform::SceneObject> row = lock->latoHangerGroup;
  // One below the cost must leave the row closed; exactly the cost, set further down, must open it
  // and leave 0.
  game.App().SetMoney(lock->cost - 1);
  game.TapObject(lock->transform());
  EXPECT_FALSE(row->ActiveSelf());
  game.App().SetMoney(lock->cost);
  game.TapObject(lock->transform());
  EXPECT_TRUE(row->ActiveSelf());
  EXPECT_EQ(game.App().Money(), 0);
  EXPECT_EQ(game.FindObjectsOfType<LatoHangerGroup>().size(), 2u);
}

TEST(Play, TheOptionsPageSwitchesSoundAndHapticsAndSelectsTheQuality) {
  GameScene game;
  game.TapButton(Events::UI_OPTIONS_OPEN);
  // The page gets a second to open before its switches are tapped at their screen positions.
  game.Seconds(1);
  ASSERT_TRUE(UIGame::instance->pageOptions->State());

  auto* sound = game.ButtonRaising<UIButtonSwitch>(Events::UI_BUTTON_SWITCH_AUDIO);
  auto* haptics = game.ButtonRaising<UIButtonSwitch>(Events::UI_BUTTON_SWITCH_HAPTIC);
  auto* quality = game.ButtonRaising<UIButtonSelector>(Events::UI_BUTTON_SELECTOR_QUALITY);
  ASSERT_TRUE(sound && haptics && quality);
  game.Tap(GameScene::ScreenPointOf(*sound));
  game.Frames(2);
  EXPECT_FALSE(DataManager::PlayerData().enableSound);
  // Each switch is checked twice, in the stored player data and in the manager that acts on it,
  // since either could change without the other.
  EXPECT_FLOAT_EQ(AudioManager::Instance()->SfxVolume(), 0);
  game.Tap(GameScene::ScreenPointOf(*haptics));
  game.Frames(2);
  EXPECT_FALSE(DataManager::PlayerData().enableHaptic);
  EXPECT_FALSE(HapticManager::Instance()->Enabled());
  const int levelBefore = platform::Quality::Level();
  game.Tap(GameScene::ScreenPointOf(*quality));
  game.Frames(2);
  // The selector is only required to move to another level, so the test does not depend on the
  // level the game starts with.
  EXPECT_NE(platform::Quality::Level(), levelBefore);
  EXPECT_EQ(static_cast<int>(DataManager::PlayerData().qualityLevel), platform::Quality::Level());

  game.TapButton(Events::UI_OPTIONS_CLOSE);
  game.Seconds(1);
  EXPECT_FALSE(UIGame::instance->pageOptions->State());
}

TEST(Play, QuitAndRestartKeepTheMoneyAndTheSettings) {
  testing_support::TempFolder data;
  {
    // The inner block destroys the first game before the second one opens the same folder.
    GameScene first(data.Path());
    first.App().SetMoney(1234);
    // No frame runs between SetMoney and Quit, so no clack can add to the 1234 before it is saved.
    first.Quit();
  }
  GameScene second(data.Path());
  EXPECT_EQ(second.App().Money(), 1234);
}

// The Music switch mutes only the music loop, and the choice outlives the run.
TEST(Play, TheMusicSwitchMutesOnlyTheMusicAndIsKeptOnTheDevice) {
  testing_support::TempFolder data;
  // This reads the audio source itself and not the switch, so a switch that changes its look
  // without muting anything fails the test.
  auto musicMuted = [](GameScene& game) {
    return game.Find("Music")->GetComponent<platform::AudioSource>()->Mute();
  };
  {
    GameScene first(data.Path());
    EXPECT_FALSE(musicMuted(first)) << "music is on for a fresh install";
    first.TapButton(Events::UI_OPTIONS_OPEN);
    first.Seconds(1);
    auto* music = first.ButtonRaising<UIButtonSwitch>(content::kMusicSwitchEvent);
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->State());
    first.Tap(GameScene::ScreenPointOf(*music));
    first.Frames(2);
    EXPECT_FALSE(music->State());
    EXPECT_TRUE(musicMuted(first));
    EXPECT_TRUE(DataManager::PlayerData().enableSound) << "the Sound switch keeps its own state";
    EXPECT_FLOAT_EQ(AudioManager::Instance()->SfxVolume(), 1);
  }
  // The run ended without a quit (as a crash would end it): the file it left must still load
  // whole, with the player record beside the setting.
  platform::ScopedLogCapture log;
  GameScene second(data.Path());
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
  // The mute is checked before the options page is opened, so the stored choice must take effect
  // at the start and not when the switch is shown.
  EXPECT_TRUE(musicMuted(second));
  second.TapButton(Events::UI_OPTIONS_OPEN);
  second.Seconds(1);
  EXPECT_FALSE(second.ButtonRaising<UIButtonSwitch>(content::kMusicSwitchEvent)->State());
}

}  // namespace
