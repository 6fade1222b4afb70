#pragma once
// UIButtonSelector: a button that cycles through an authored list of strings.
//   SetIndex(i)   index = i wrapped into 0 .. count - 1 (-1 gives the last entry); value = that
//                 entry; textValue shows it upper-cased. No bus event.
//   SetValue(s)   SetIndex(position of the first entry equal to s, case-sensitive); an unlisted
//                 string changes nothing.
//   pointer down  haptic, audioClick, PointerDown
//   click         SetIndex(index + 1), then the entry as authored goes into the data slot of
//                 eventName and eventName is emitted.
// A selector with no values ignores clicks and index writes.
#include <string>
#include <vector>

#include "audio/audio_data.h"
#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/input/ui_events.h"
#include "platform/packages/haptic_preset.h"

namespace clackworks {

class UIButtonSelector : public platform::Component,
                         public platform::PointerDownHandler,
                         public platform::PointerClickHandler {
 public:
  platform::Ref<platform::TextLabel> textValue;  // the selected entry, upper-cased
  platform::Event<> PointerDown;
  std::string eventName;            // emitted after each click
  std::vector<std::string> values;  // the choices, in cycling order
  platform::Ref<AudioData> audioClick;
  platform::HapticPreset hapticType = platform::HapticPreset::None;

 private:
  int index = 0;
  std::string value;  // as authored, not upper-cased

 public:
  int Index() const { return index; }
  void SetIndex(int v);
  const std::string& Value() const { return value; }
  void SetValue(const std::string& v);

  void OnPointerDown(const platform::PointerEventData& data) override;
  void OnPointerClick(const platform::PointerEventData& data) override;
};

}  // namespace clackworks
