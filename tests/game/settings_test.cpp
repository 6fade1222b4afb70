// The settings wiring: the stored settings applied at start, and the three controls' events
// (value in the event's data slot) changing the volumes, the haptics and the quality level.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/audio_manager.h"
#include "game/app_manager.h"
#include "game/haptic_manager.h"
#include "platform/core/facades.h"
#include "platform/packages/haptics.h"
#include "platform/packages/save_store.h"
#include "tests/game/game_fixture.h"

using namespace clackworks;
using game_fixture::GameTest;

namespace {

class SettingsTest : public GameTest {
 protected:
  // Refers to the very record the running game changes, so a test sees a setting change without
  // loading anything.
  PlayerData& record = *world.assets.playerData;

  // Saves before the first frame, because that frame is where the game picks up the stored
  // settings. Save() is called on a copy as `stored` is const.
  void Start(const PlayerData& stored) {
    PlayerData copy = stored;
    copy.Save();
    world.Frames(1);
  }
  // The slot is filled before the raise, since handlers read the value from it while the event is
  // being raised.
  void Switch(std::string_view event, platform::Value value) {
    world.Bus().SetData(event, std::move(value));
    world.Bus().Raise(event);
  }
  static float Music() { return AudioManager::Instance()->MusicVolume(); }
  static float Sfx() { return AudioManager::Instance()->SfxVolume(); }
  float MixerDecibels(const char* parameter) {
    // Starts at 1, which no test expects, so a parameter the mixer does not know shows up as a
    // mismatch.
    float decibels = 1;
    world.mixer->GetFloat(parameter, decibels);
    return decibels;
  }
};

TEST_F(SettingsTest, SoundStoredOffStartsSilentAndTheSwitchTurnsBothVolumesOnAtOnce) {
  // The third value is the sound switch, here off, and the fourth the haptics switch.
  Start({0, 0, false, true, QualityLevelType::Medium});
  EXPECT_EQ(Music(), 0.0f);
  EXPECT_EQ(Sfx(), 0.0f);
  // Volume 0 maps to a floor of -70 dB, as a plain logarithm would have no finite value there;
  // volume 1 maps to 0 dB.
  EXPECT_EQ(MixerDecibels("Music Volume"), -70.0f);
  EXPECT_EQ(MixerDecibels("Sound FX Volume"), -70.0f);

  Switch(Events::UI_BUTTON_SWITCH_AUDIO, true);
  EXPECT_TRUE(record.enableSound);
  EXPECT_EQ(Music(), 1.0f);
  EXPECT_EQ(Sfx(), 1.0f);
  EXPECT_EQ(MixerDecibels("Music Volume"), 0.0f);
  EXPECT_EQ(MixerDecibels("UI Volume"), 0.0f);

  Switch(Events::UI_BUTTON_SWITCH_AUDIO, false);
  EXPECT_FALSE(record.enableSound);
  EXPECT_EQ(Music(), 0.0f);
  EXPECT_EQ(Sfx(), 0.0f);

  // A slot of another type reads as off.
  Switch(Events::UI_BUTTON_SWITCH_AUDIO, true);
  // The sound was switched on just before, so the off state checked below can only come from this
  // string.
  Switch(Events::UI_BUTTON_SWITCH_AUDIO, std::string("on"));
  EXPECT_FALSE(record.enableSound);
  EXPECT_EQ(Music(), 0.0f);
}

TEST_F(SettingsTest, TheHapticsSwitchEnablesAndDisablesTheHapticHolder) {
  Start({0, 0, true, true, QualityLevelType::Medium});
  HapticManager& haptics = *HapticManager::Instance();
  auto& played = world.Get<platform::Haptics>();
  EXPECT_TRUE(haptics.Enabled());

  Switch(Events::UI_BUTTON_SWITCH_HAPTIC, false);
  EXPECT_FALSE(record.enableHaptic);
  EXPECT_FALSE(haptics.Enabled());
  // Triggered while disabled, so nothing may be recorded. The single entry expected at the end
  // also shows that this call was dropped and not held back until haptics came on.
  haptics.Trigger(platform::HapticPreset::Success);
  EXPECT_TRUE(played.Played().empty());

  Switch(Events::UI_BUTTON_SWITCH_HAPTIC, true);
  EXPECT_TRUE(record.enableHaptic);
  haptics.Trigger(platform::HapticPreset::Success);
  EXPECT_EQ(played.Played(), std::vector<platform::HapticPreset>{platform::HapticPreset::Success});
}

TEST_F(SettingsTest, SelectingAQualityAppliesItAndKeepsItInTheRecordUntilQuit) {
  Start({0, 0, true, true, QualityLevelType::Medium});
  platform::SaveStore& store = world.Get<platform::SaveStore>();
  // With both the record and its backup gone, the Exists() check below shows whether selecting a
  // quality writes anything by itself.
  std::filesystem::remove(store.FilePath());  // forget the start record
  std::filesystem::remove(store.BackupPath());

  Switch(Events::UI_BUTTON_SELECTOR_QUALITY, std::string("Ultra"));
  EXPECT_EQ(record.qualityLevel, QualityLevelType::Ultra);
  EXPECT_EQ(platform::Quality::Level(), 3);
  EXPECT_EQ(scene.volume->profile, world.assets.Profile(QualityLevelType::Ultra));
  EXPECT_FALSE(store.Exists("Player Data"));

  // The quit is what writes the record; loading into a fresh PlayerData then proves that Ultra
  // reached the store and not just the shared record.
  world.Quit();
  PlayerData saved;
  saved.Load();
  EXPECT_EQ(saved.qualityLevel, QualityLevelType::Ultra);
}

TEST_F(SettingsTest, AnUnknownQualityNameStoresTheLevelAlreadyApplied) {
  // A stored Medium is not applied, so the run's level is still Low.
  Start({0, 0, true, true, QualityLevelType::Medium});
  // Names are matched with their case, so "medium" is unknown. The record takes the level in
  // force, Low, which replaces the stored Medium.
  Switch(Events::UI_BUTTON_SELECTOR_QUALITY, std::string("medium"));
  EXPECT_EQ(record.qualityLevel, QualityLevelType::Low);
  EXPECT_EQ(platform::Quality::Level(), 1);  // the engine keeps its default

  Switch(Events::UI_BUTTON_SELECTOR_QUALITY, std::string("High"));
  // High is in force by now, so the empty name leaves High in the record and the engine at 2.
  Switch(Events::UI_BUTTON_SELECTOR_QUALITY, 2);  // not a string: reads ""
  EXPECT_EQ(record.qualityLevel, QualityLevelType::High);
  EXPECT_EQ(platform::Quality::Level(), 2);
}

// Unlike the stored Medium above, High takes effect at start, and in three places at once: the
// engine's level, the quality data and the volume's profile.
TEST_F(SettingsTest, AStoredHighQualityIsAppliedAtStart) {
  Start({0, 0, true, true, QualityLevelType::High});
  EXPECT_EQ(platform::Quality::Level(), 2);
  EXPECT_EQ(world.assets.qualityData->QualityLevel(), QualityLevelType::High);
  EXPECT_EQ(scene.volume->profile, world.assets.Profile(QualityLevelType::High));
}

}  // namespace
