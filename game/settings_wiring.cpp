// The settings part of AppManager: the stored sound, haptics and quality settings applied at
// creation, and the three handlers that follow the settings controls of the options page.
#include "audio/audio_manager.h"
#include "game/app_manager.h"
#include "game/data_manager.h"
#include "game/events.h"
#include "game/haptic_manager.h"
#include "platform/core/world.h"
#include "platform/packages/event_bus.h"

namespace clackworks {

void AppManager::ApplySettings() {
  const clackworks::PlayerData& record = DataManager::PlayerData();
  ApplySound(record.enableSound);
  ApplyHaptic(record.enableHaptic);
  // A stored Medium is the engine's configured default: nothing to apply.
  if (record.qualityLevel != QualityLevelType::Medium)
    DataManager::QualityData().SetQualityLevel(record.qualityLevel);

  platform::EventBus& bus = world().Get<platform::EventBus>();
  const platform::Ref<AppManager> self(this);
  bus.Subscribe(
      Events::UI_BUTTON_SWITCH_AUDIO,
      [self] {
        if (self) self->OnSwitchAudio();
      },
      "");
  bus.Subscribe(
      Events::UI_BUTTON_SWITCH_HAPTIC,
      [self] {
        if (self) self->OnSwitchHaptic();
      },
      "");
  bus.Subscribe(
      Events::UI_BUTTON_SELECTOR_QUALITY,
      [self] {
        if (self) self->OnSelectorQuality();
      },
      "");
}

void AppManager::ReapplySettings() {
  const clackworks::PlayerData& record = DataManager::PlayerData();
  ApplySound(record.enableSound);
  ApplyHaptic(record.enableHaptic);
  // Unlike at creation a Medium is applied too: the engine may hold another level by now.
  DataManager::QualityData().SetQualityLevel(record.qualityLevel);
}

void AppManager::ApplySound(bool enableSound) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  const float volume = enableSound ? 1.0f : 0.0f;
  audio->SetMusicVolume(volume);
  audio->SetSfxVolume(volume);
}

void AppManager::ApplyHaptic(bool enableHaptic) {
  if (HapticManager* haptics = HapticManager::Instance()) haptics->SetEnabled(enableHaptic);
}

void AppManager::OnSwitchAudio() {
  const bool on = world().Get<platform::EventBus>().GetDataBool(Events::UI_BUTTON_SWITCH_AUDIO);
  DataManager::PlayerData().enableSound = on;
  ApplySound(on);
}

void AppManager::OnSwitchHaptic() {
  const bool on = world().Get<platform::EventBus>().GetDataBool(Events::UI_BUTTON_SWITCH_HAPTIC);
  DataManager::PlayerData().enableHaptic = on;
  ApplyHaptic(on);
}

void AppManager::OnSelectorQuality() {
  clackworks::QualityData& quality = DataManager::QualityData();
  quality.SetQuality(world().Get<platform::EventBus>().GetDataString(Events::UI_BUTTON_SELECTOR_QUALITY));
  // Also after an unknown name: the record takes whatever level is applied now.
  DataManager::PlayerData().qualityLevel = quality.QualityLevel();
}

}  // namespace clackworks
