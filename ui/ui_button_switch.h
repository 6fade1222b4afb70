#pragma once
// UIButtonSwitch: a push button that toggles an on/off state.
//   SetState(v)   state = v; raise On if the state is true, then Off if it is (still) false.
//                 The same value again raises the same event again; no bus event.
//   pointer down  haptic, audioClick, PointerDown; SetState(!state); then the new state goes into
//                 the data slot of eventName and eventName is emitted.
//   click         as UIButton: emits eventName again without new data, so one tap emits the
//                 event twice, both times with the new state in the data slot.
#include <optional>
#include <string>

#include "audio/audio_data.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/input/input_state.h"
#include "platform/packages/haptic_preset.h"
#include "ui/ui_button_base.h"

namespace clackworks {

class UIButtonSwitch : public UIButtonBase<UIButtonSwitch> {
 public:
  platform::Event<> PointerEnter;
  platform::Event<> PointerExit;
  platform::Event<> PointerDown;
  platform::Event<> PointerUp;
  platform::Event<> PointerClick;
  platform::Event<> PointerClickDouble;
  platform::Event<> PointerMove;
  platform::Event<> On;   // the state became true
  platform::Event<> Off;  // the state became false
  std::string eventName;
  platform::Ref<AudioData> audioClick;
  platform::HapticPreset hapticType = platform::HapticPreset::None;
  std::optional<platform::Key> altKey;

 private:
  bool state = false;

 public:
  bool State() const { return state; }
  void SetState(bool value);

  void OnPointerDown(const platform::PointerEventData& data) override;
};

}  // namespace clackworks
