#pragma once
// MusicSetting: the Music switch of the options page. Music on or off mutes only the music
// loop; the Sound switch still silences music and effects together. The choice is kept on the
// device in a small record of its own, "Settings" {"enableMusic": bool}, written each time the
// player flips the switch (right after a save of the game, so the player record is always beside
// it) and read when the scene starts (music is on for a fresh install and
// for a record that is missing or damaged).
//
//   music.music = musicSource;  music.button = musicSwitch;  // the switch raises kMusicSwitchEvent
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "ui/ui_button_switch.h"

namespace clackworks::content {

inline constexpr const char* kMusicSwitchEvent = "ui_button_switch_music";
inline constexpr const char* kSettingsRecord = "Settings";

class MusicSetting : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> music;  // the music loop
  platform::Ref<UIButtonSwitch> button;        // shows the stored choice

  bool EnableMusic() const { return enableMusic_; }

  void Awake() override;
  void Start() override;

 private:
  void Apply();
  void OnSwitch();

  bool enableMusic_ = true;
};

}  // namespace clackworks::content
