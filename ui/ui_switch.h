#pragma once
// UISwitch: the on/off indicator graphic: a knob that slides and two labels that change colour,
// each a tween component. SetState(v) sends the knob and the on label towards their in values
// for true (out values for false) and the off label the other way. No code of the game writes
// it; authored events (a switch button's On and Off) drive it.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "tween/tween_color.h"
#include "tween/tween_position.h"

namespace clackworks {

class UISwitch : public platform::Component {
 public:
  platform::Ref<TweenPosition> indicator;  // the knob: in value while on, out value while off
  platform::Ref<TweenColor> textOn;        // in colour while on
  platform::Ref<TweenColor> textOff;       // in colour while off

 private:
  bool state = false;

 public:
  bool State() const { return state; }
  void SetState(bool value);
};

}  // namespace clackworks
