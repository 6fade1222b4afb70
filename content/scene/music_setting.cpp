#include "content/scene/music_setting.h"

#include <nlohmann/json.hpp>

#include "game/app_manager.h"
#include "platform/core/world.h"
#include "platform/packages/event_bus.h"
#include "platform/packages/save_store.h"

namespace clackworks::content {

void MusicSetting::Awake() {
  nlohmann::json record = nlohmann::json::object();
  world().Get<platform::SaveStore>().LoadInto(kSettingsRecord, record);
  if (const auto field = record.find("enableMusic"); field != record.end() && field->is_boolean())
    enableMusic_ = field->get<bool>();
  const platform::Ref<MusicSetting> self(this);
  world().Get<platform::EventBus>().Subscribe(
      kMusicSwitchEvent,
      [self] {
        if (self) self->OnSwitch();
      },
      "");
  Apply();
}

void MusicSetting::Start() {
  if (button) button->SetState(enableMusic_);
}

void MusicSetting::Apply() {
  if (music) music->SetMute(!enableMusic_);
}

void MusicSetting::OnSwitch() {
  const bool on = world().Get<platform::EventBus>().GetDataBool(kMusicSwitchEvent);
  if (on == enableMusic_) return;  // a tap raises the event twice with the same state
  enableMusic_ = on;
  Apply();
  // A file must never hold this record without the player's: a run that ends before its first
  // save moment would leave a file the next start sets aside as damaged. So the game saves first.
  if (AppManager* app = AppManager::Instance()) app->SaveStatis();
  world().Get<platform::SaveStore>().Store(kSettingsRecord, {{"enableMusic", on}});
}

}  // namespace clackworks::content
