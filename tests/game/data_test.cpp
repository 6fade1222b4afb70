// The data holder and its assets: creation from the template, the level table, the player
// record in the save store and the quality levels.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/data_manager.h"
#include "platform/core/facades.h"
#include "platform/core/log.h"
#include "platform/packages/save_store.h"
#include "tests/game/game_fixture.h"

using namespace clackworks;
using game_fixture::GameTest;
using game_fixture::GameWorld;

namespace {

// The holder exists only once Instance() is first called. The template registered by GameWorld
// hands it the world's asset pointers, so the checks compare addresses: a copy with equal values
// would fail them, and edits to world.assets would no longer reach the game.
TEST(DataManagerHolder, IsMadeOnceFromItsTemplateWithTheAuthoredAssetsAndKeptAcrossScenes) {
  GameWorld world;
  // The second scene builds nothing, so a holder found after loading it must have survived the
  // scene change.
  world.RegisterScene("Other", [](platform::World&) {});
  EXPECT_FALSE(DataManager::instance);

  DataManager* holder = DataManager::Instance();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->sceneObject().Name(), DataManager::kTemplateName);
  EXPECT_EQ(&DataManager::GlobalData(), world.assets.globalData.get());
  EXPECT_EQ(&DataManager::PlayerData(), world.assets.playerData.get());
  EXPECT_EQ(&DataManager::QualityData(), world.assets.qualityData.get());
  EXPECT_EQ(&DataManager::LatoData(), world.assets.latoData.get());
  EXPECT_EQ(&DataManager::PrefabCategory(), world.assets.prefabCategory.get());

  ASSERT_TRUE(world.LoadScene("Other"));
  EXPECT_EQ(DataManager::Instance(), holder);
  // The count catches a second holder that the pointer comparison above would miss.
  EXPECT_EQ(world.FindObjectsOfType<DataManager>(true).size(), 1u);
}

// A world with no holder template still gets a holder, whose assets carry default values. The
// error is logged when the holder is made, not on later use.
TEST(DataManagerHolder, WithoutItsTemplateSaysSoAndServesDefaultAssets) {
  testing_support::HeadlessWorld world;
  platform::ScopedLogCapture log;
  DataManager* holder = DataManager::Instance();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
  EXPECT_EQ(DataManager::GlobalData().targetFrameRate, 60);
  EXPECT_EQ(DataManager::PlayerData().qualityLevel, QualityLevelType::Medium);
  // The second call must find the fallback holder again. If it built another one, the error count
  // below would rise to 2.
  EXPECT_EQ(DataManager::Instance(), holder);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

// Out-of-range levels clamp to the nearest entry. With three entries the valid levels are 0 to 2,
// so -3 reads the first colour, while 3 and 2147483647 read the last.
TEST(LatoData, LevelsOutsideTheTableReadItsEnds) {
  LatoData data;
  data.levelConfigs = {{{1, 0, 0, 1}}, {{0, 1, 0, 1}}, {{0, 0, 1, 1}}};
  const struct {
    int level;
    glm::vec4 color;
  } cases[] = {{-3, {1, 0, 0, 1}}, {0, {1, 0, 0, 1}}, {1, {0, 1, 0, 1}},
               {2, {0, 0, 1, 1}},  {3, {0, 0, 1, 1}}, {2147483647, {0, 0, 1, 1}}};
  for (const auto& c : cases) EXPECT_EQ(data[c.level].color, c.color) << "level " << c.level;

  // An empty table has no end to clamp to, so any level must give a plain white config instead of
  // reading out of bounds.
  LatoData empty;
  EXPECT_EQ(empty[4].color, glm::vec4(1));
}

// ---- The player record

class PlayerRecordTest : public ::testing::Test {
 protected:
  // The world must stay declared first, because the two references below are bound to objects it
  // holds. The record is the same object the game reads through DataManager.
  GameWorld world;
  PlayerData& record = *world.assets.playerData;
  platform::SaveStore& store = world.Get<platform::SaveStore>();
};

// Apart from enableHaptic, these values differ from the fresh ones (0, 0, true, true, Medium), so
// a Load that reset the record when nothing is stored would show.
TEST_F(PlayerRecordTest, LoadWithoutAStoredRecordKeepsTheAssetValues) {
  record = {7, 3, false, true, QualityLevelType::Ultra};
  record.Load();
  EXPECT_EQ(record.money, 7);
  EXPECT_EQ(record.level, 3);
  EXPECT_FALSE(record.enableSound);
  EXPECT_TRUE(record.enableHaptic);
  EXPECT_EQ(record.qualityLevel, QualityLevelType::Ultra);
}

// The whole JSON object is compared, so an extra, missing or renamed field fails too. The quality
// level is stored as its number: High is 2.
TEST_F(PlayerRecordTest, SaveStoresTheFiveFieldsUnderPlayerDataAndLoadReadsThemIntoTheSameRecord) {
  record = {1234, 5, false, false, QualityLevelType::High};
  record.Save();

  nlohmann::json stored;
  ASSERT_TRUE(store.LoadInto("Player Data", stored));
  EXPECT_EQ(stored, (nlohmann::json{{"money", 1234},
                                    {"level", 5},
                                    {"enableSound", false},
                                    {"enableHaptic", false},
                                    {"qualityLevel", 2}}));

  PlayerData* const same = &record;
  // Wiping the record first makes sure the values checked below come from the store and not from
  // memory.
  record = PlayerData{};
  record.Load();
  EXPECT_EQ(&record, same);
  EXPECT_EQ(record.money, 1234);
  EXPECT_EQ(record.level, 5);
  EXPECT_FALSE(record.enableSound);
  EXPECT_FALSE(record.enableHaptic);
  EXPECT_EQ(record.qualityLevel, QualityLevelType::High);
}

// Reset must write to the store as well as change the record. The values assigned after it are
// only in memory. If Reset had not saved, Load would bring back the 99 stored earlier.
TEST_F(PlayerRecordTest, ResetSavesTheFreshRecord) {
  record = {99, 4, false, false, QualityLevelType::Low};
  record.Save();
  record.Reset();
  record = {1, 1, false, false, QualityLevelType::Ultra};
  record.Load();
  EXPECT_EQ(record.money, 0);
  EXPECT_EQ(record.level, 0);
  EXPECT_TRUE(record.enableSound);
  EXPECT_TRUE(record.enableHaptic);
  EXPECT_EQ(record.qualityLevel, QualityLevelType::Medium);
}

// Load judges each field by itself, so one bad field does not spoil the others. The level here is
// 2 to the power 32, which would wrap to 0 if it were cut to 32 bits. The number 0 is not accepted
// as a boolean, and 7 is beyond Ultra, which is 3.
TEST_F(PlayerRecordTest, StoredFieldsOfTheWrongTypeOrRangeKeepTheirValues) {
  store.Store("Player Data", {{"money", "lots"},
                              {"level", 4294967296LL},
                              {"enableSound", 0},
                              {"qualityLevel", 7},
                              {"enableHaptic", false}});
  record = {5, 6, true, true, QualityLevelType::High};
  record.Load();
  EXPECT_EQ(record.money, 5);
  EXPECT_EQ(record.level, 6);
  EXPECT_TRUE(record.enableSound);
  EXPECT_EQ(record.qualityLevel, QualityLevelType::High);
  EXPECT_FALSE(record.enableHaptic);  // the one good field is read
}

// ---- Quality levels

TEST_F(GameTest, QualityByNameIsExactAndSetsTheEngineLevelAndTheCameraVolumeProfile) {
  // The level starts at Low, so the change to High below is a real one.
  QualityData& quality = *world.assets.qualityData;
  EXPECT_EQ(quality.QualityLevel(), QualityLevelType::Low);

  quality.SetQuality("High");
  EXPECT_EQ(quality.QualityLevel(), QualityLevelType::High);
  EXPECT_EQ(platform::Quality::Level(), 2);
  EXPECT_EQ(scene.volume->profile, world.assets.Profile(QualityLevelType::High));

  // Names that differ in case or carry a leading space are not matched, and an unmatched name
  // leaves the current level alone instead of falling back to a default.
  for (const char* unknown : {"high", "", "Extreme", " High"}) {
    quality.SetQuality(unknown);
    EXPECT_EQ(quality.QualityLevel(), QualityLevelType::High) << unknown;
  }
  EXPECT_EQ(platform::Quality::Level(), 2);

  // Re-applying restores what someone else changed.
  platform::Quality::SetLevel(0);
  scene.volume->profile = nullptr;
  // Without an argument the level already held by the asset is applied again, so the engine goes
  // from 0 back to 2 and the volume gets its High profile back.
  quality.SetQuality();
  EXPECT_EQ(platform::Quality::Level(), 2);
  EXPECT_EQ(scene.volume->profile, world.assets.Profile(QualityLevelType::High));
}

// The volume's profile is changed by way of the camera manager. With none in the scene, the engine
// level must still be set and the call must not fail.
TEST(QualityWithoutCameraManager, SetsTheEngineLevelAndLeavesTheVolumeAlone) {
  GameWorld world;
  game_fixture::GameScene scene = world.BuildScene({.cameraManager = false});
  // BuildScene gives the volume the Medium profile, so a switch to Ultra would be noticed.
  const platform::PostProcessProfileRef authored = scene.volume->profile;

  world.assets.qualityData->SetQualityLevel(QualityLevelType::Ultra);
  EXPECT_EQ(platform::Quality::Level(), 3);
  EXPECT_EQ(scene.volume->profile, authored);
}

}  // namespace
