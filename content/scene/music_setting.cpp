#include "content/scene/music_setting.h"

#include <nlohmann/json.hpp>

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
  world().Get<platform::EventBus>().Subscribe(kMusicSwitchEvent, [self] { if (self) self->OnSwitch(); }, "");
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
  world().Get<platform::SaveStore>().Store(kSettingsRecord, {{"enableMusic", on}});
}

}  // namespace clackworks::content
