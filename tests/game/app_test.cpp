// The app holder's creation step, the game start and the quit: what a run begins and ends with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio/audio_manager.h"
#include "game/app_manager.h"
#include "game/game_manager.h"
#include "game/haptic_manager.h"
#include "platform/core/facades.h"
#include "platform/packages/haptics.h"
#include "platform/packages/save_store.h"
#include "tests/game/game_fixture.h"

using namespace clackworks;
using game_fixture::GameTest;
using game_fixture::GameWorld;

namespace {

// Checks the state a run takes over from the stored player record and what it writes back on
// quitting. StoreRecord prepares the earlier run: it saves a record, then resets the one in
// memory, so stored values can reach the game only by loading. It must be called before the app
// holder exists, because creating the holder loads the record and applies its settings. The first
// frame then starts the game, which hands over the money and reports the mission. The last tests
// cover the parents and lifetime of spawned effects.
void StoreRecord(GameWorld& world, const PlayerData& record) {
  // Saved through a separate record, as a previous run would have.
  PlayerData copy = record;
  copy.Save();
  *world.assets.playerData = PlayerData{};
}

TEST_F(GameTest, AppManagerCreationSetsTheFrameRateLoadsTheRecordAndAppliesItsSettings) {
  world.assets.globalData->targetFrameRate = 30;
  StoreRecord(world, {250, 2, false, false, QualityLevelType::High});

  // The first call to Instance creates the holder, and its creation does all the work checked
  // below. No frame has run yet.
  AppManager* app = AppManager::Instance();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(AppManager::instance.get(), app);
  EXPECT_EQ(platform::Application::TargetFrameRate(), 30);
  // Loaded before the settings were applied: they follow the stored record.
  EXPECT_EQ(world.assets.playerData->money, 250);
  EXPECT_EQ(AudioManager::Instance()->MusicVolume(), 0.0f);
  EXPECT_EQ(AudioManager::Instance()->SfxVolume(), 0.0f);
  EXPECT_FALSE(HapticManager::Instance()->Enabled());
  EXPECT_EQ(platform::Quality::Level(), 2);
  EXPECT_EQ(scene.volume->profile, world.assets.Profile(QualityLevelType::High));
  // The money is the game start's business.
  EXPECT_EQ(app->Money(), 0);
}

TEST_F(GameTest, AStoredMediumQualityAppliesNothing) {
  // Level 3 and a profile of the test's own are marks that would be overwritten if the quality
  // were applied.
  platform::Quality::SetLevel(3);
  const auto authored = std::make_shared<platform::PostProcessProfile>();
  scene.volume->profile = authored;
  StoreRecord(world, {0, 0, true, true, QualityLevelType::Medium});

  AppManager::Instance();
  EXPECT_EQ(platform::Quality::Level(), 3);
  EXPECT_EQ(scene.volume->profile, authored);
  // The quality data still says Low although the record says Medium, so the two may disagree after
  // loading.
  EXPECT_EQ(world.assets.qualityData->QualityLevel(), QualityLevelType::Low);
}

TEST_F(GameTest, TheAppHolderIsMadeOnceAndKeptAcrossScenes) {
  world.RegisterScene("Other", [](platform::World&) {});
  AppManager* app = AppManager::Instance();
  ASSERT_TRUE(world.LoadScene("Other"));
  EXPECT_EQ(AppManager::Instance(), app);
  EXPECT_EQ(world.FindObjectsOfType<AppManager>(true).size(), 1u);
  // One set of settings handlers.
  EXPECT_EQ(world.Bus().HandlerCount(Events::UI_BUTTON_SWITCH_AUDIO), 1u);
}

TEST_F(GameTest, GameStartReportsMissionOneAfterTheSdkSetUpAndTakesTheStoredMoney) {
  StoreRecord(world, {500, 0, true, true, QualityLevelType::Medium});
  // The counter is attached before the first frame, since the change it has to catch is raised
  // there.
  auto changes = world.CountEvents(Events::MONEY_CHANGED);
  // Building the scene has not created the holder, so the record stored above is still in time to
  // be loaded.
  EXPECT_FALSE(AppManager::instance);

  world.Frames(1);
  EXPECT_EQ(world.App().Money(), 500);
  EXPECT_EQ(*changes, 1);
  EXPECT_EQ(world.Analytics(),
            (std::vector<nlohmann::json>{
                {{"event", "setup"}},
                {{"event", "mission_started"}, {"mission", 1}, {"params", {{"missionName", "UnlockArea1"}}}},
            }));
  // Further frames must add nothing: the start reports and the money transfer happen once.
  world.Frames(3);
  EXPECT_EQ(world.Analytics().size(), 2u);
  EXPECT_EQ(*changes, 1);
}

TEST_F(GameTest, GameStartWithStoredMoneyZeroRaisesNoMoneyChange) {
  // The holder's money is 0 before the start, so taking over a stored 0 is no change and raises no
  // event.
  auto changes = world.CountEvents(Events::MONEY_CHANGED);
  world.Frames(2);
  EXPECT_EQ(world.App().Money(), 0);
  EXPECT_EQ(*changes, 0);
  EXPECT_TRUE(scene.gameManager->LatoStart);
}

TEST_F(GameTest, QuitSavesTheRecordWithTheSettingsChangedInThisRun) {
  world.Frames(1);
  EXPECT_FALSE(world.Get<platform::SaveStore>().Exists("Player Data"));
  // The value is placed on the bus before the event is raised, so that it is there when the
  // handlers run.
  world.Bus().SetData(Events::UI_BUTTON_SWITCH_HAPTIC, false);
  world.Bus().Raise(Events::UI_BUTTON_SWITCH_HAPTIC);
  // The changed setting is held in memory only; nothing reaches the store until the quit.
  EXPECT_FALSE(world.Get<platform::SaveStore>().Exists("Player Data"));

  world.Quit();
  // A fresh record is loaded, so the checks read what was saved and not the record the game holds
  // in memory.
  PlayerData stored;
  stored.Load();
  EXPECT_FALSE(stored.enableHaptic);
  EXPECT_TRUE(stored.enableSound);
}

TEST_F(GameTest, EffectsAndDebrisHaveTheirAreasUnderTheGameManager) {
  ASSERT_NE(GameManager::FxArea(), nullptr);
  EXPECT_EQ(GameManager::FxArea()->sceneObject().Name(), "FX Area");
  EXPECT_EQ(GameManager::FxArea()->Parent(), &scene.gameManager->transform());
  ASSERT_NE(GameManager::DebrisArea(), nullptr);
  EXPECT_EQ(GameManager::DebrisArea()->sceneObject().Name(), "Debris Area");

  platform::SceneObject* effect =
      GameManager::SpawnEffect(world.assets.prefabCategory->mergeFxPrefab, {1, 2, 3});
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().Parent(), GameManager::FxArea());
  EXPECT_EQ(effect->transform().Position(), glm::vec3(1, 2, 3));
  // An empty template yields null instead of an object, so callers must check the result.
  EXPECT_EQ(GameManager::SpawnEffect(platform::Template{}, {0, 0, 0}), nullptr);
}

TEST(GameManagerWithoutAreas, SpawnsEffectsAtTheSceneRoot) {
  GameWorld world;
  // The manager is created without the fixture's scene, so it has no area children and effects get
  // no parent.
  world.Create("GameManager")->AddComponent<GameManager>();
  EXPECT_EQ(GameManager::FxArea(), nullptr);
  platform::SceneObject* effect =
      GameManager::SpawnEffect(world.assets.prefabCategory->latoCollideFxPrefab, {4, 5, 6});
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().Parent(), nullptr);
  EXPECT_EQ(effect->transform().Position(), glm::vec3(4, 5, 6));
  // The effect removes itself a second later.
  const platform::Ref<platform::SceneObject> kept = effect;
  // The two checks, at 0.9 s and 1.1 s, lie on either side of the one second lifetime.
  world.Seconds(0.9);
  EXPECT_TRUE(kept);
  world.Seconds(0.2);
  EXPECT_FALSE(kept);
}

}  // namespace
