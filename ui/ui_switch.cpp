/*
 * Forwards one boolean to three optional tweens, with the off label receiving the inverse.
 */
#include "ui/ui_switch.h"

namespace clackworks {

void UISwitch::SetState(bool value) {
  state = value;
  if (indicator) indicator->SetState(value);
  if (textOn) textOn->SetState(value);
  if (textOff) textOff->SetState(!value);
}

}  // namespace clackworks
