#pragma once
// UIButton: a push button. It calls no game code: a click emits the authored event name on the
// event bus (the game screen and the settings wiring listen for the names), and every pointer
// event raises an authored event for the scene's visuals. See UIButtonBase for the steps.
#include <optional>
#include <string>

#include "audio/audio_data.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/input/input_state.h"
#include "platform/packages/haptic_preset.h"
#include "ui/ui_button_base.h"

namespace clackworks {

class UIButton : public UIButtonBase<UIButton> {
 public:
  platform::Event<> PointerEnter;
  platform::Event<> PointerExit;
  platform::Event<> PointerDown;
  platform::Event<> PointerUp;
  platform::Event<> PointerClick;
  platform::Event<> PointerClickDouble;  // on a click whose click count is exactly 2
  platform::Event<> PointerMove;         // a navigation move
  std::string eventName;                 // emitted on click; empty emits nothing
  platform::Ref<AudioData> audioClick;   // played on pointer down
  platform::HapticPreset hapticType = platform::HapticPreset::None;  // on pointer down
  std::optional<platform::Key> altKey;                               // carried as data; nothing reads it
};

}  // namespace clackworks
