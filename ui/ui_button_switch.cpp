#include "ui/ui_button_switch.h"

namespace clackworks {

void UIButtonSwitch::SetState(bool value) {
  state = value;
  if (state) On.Invoke();
  if (!state) Off.Invoke();  // read again: On's listeners may have changed it
}

void UIButtonSwitch::OnPointerDown(const platform::PointerEventData&) {
  PressSteps();
  const bool next = !state;
  SetState(next);
  EmitEvent(eventName, next);
}

}  // namespace clackworks
