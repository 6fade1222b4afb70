#pragma once
// UIButtonBase<Self>: the pointer handling of the push-button family (UIButton, UIButtonSwitch),
// written once. Self declares the authored fields in its own order: the events PointerEnter,
// PointerExit, PointerDown, PointerUp, PointerClick, PointerClickDouble, PointerMove, and
// eventName, audioClick, hapticType.
//   enter / exit / up / move   raise PointerEnter / PointerExit / PointerUp / PointerMove
//   down                       haptic tick, audioClick, PointerDown (PressSteps)
//   click                      PointerClick; emit eventName (no data); PointerClickDouble when
//                              the click count is exactly 2, so a double click emits twice
#include "platform/core/component.h"
#include "platform/input/ui_events.h"
#include "ui/ui_feedback.h"

namespace clackworks {

template <class Self>
class UIButtonBase : public platform::Component,
                     public platform::PointerEnterHandler,
                     public platform::PointerExitHandler,
                     public platform::PointerDownHandler,
                     public platform::PointerUpHandler,
                     public platform::PointerClickHandler,
                     public platform::MoveHandler {
 public:
  void OnPointerEnter(const platform::PointerEventData&) override { self().PointerEnter.Invoke(); }
  void OnPointerExit(const platform::PointerEventData&) override { self().PointerExit.Invoke(); }
  void OnPointerUp(const platform::PointerEventData&) override { self().PointerUp.Invoke(); }
  void OnMove(platform::MoveDirection) override { self().PointerMove.Invoke(); }
  void OnPointerDown(const platform::PointerEventData&) override { PressSteps(); }
  void OnPointerClick(const platform::PointerEventData& data) override {
    self().PointerClick.Invoke();
    EmitEvent(self().eventName);
    if (data.clickCount == 2) self().PointerClickDouble.Invoke();
  }

 protected:
  // The first steps of every pointer down.
  void PressSteps() {
    PressFeedback(self().hapticType, self().audioClick);
    self().PointerDown.Invoke();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace clackworks
