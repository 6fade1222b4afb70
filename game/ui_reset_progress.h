#pragma once
// UIResetProgress: the options page's RESET PROGRESS button, with a second step so one stray tap
// never wipes a game. The first tap arms it (its label asks to tap again); a second tap within
// confirmSeconds of real time starts the game over (ProgressKeeper::ResetProgress). The button
// raises kEventName; it disarms after the time or when the page hides it.
#include <string>
#include <string_view>

#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class UIResetProgress : public platform::Component {
 public:
  static constexpr std::string_view kEventName = "ui_button_reset_progress";

  platform::Ref<platform::TextLabel> label;
  std::string textIdle = "RESET PROGRESS";
  std::string textConfirm = "TAP AGAIN TO CONFIRM";
  float confirmSeconds = 3;

  // A tap: arms, or resets when armed.
  void Press();
  bool Armed() const { return armedSeconds_ > 0; }

  void Awake() override;
  void Update() override;
  void OnDisable() override { Disarm(); }

 private:
  void Disarm();
  float armedSeconds_ = 0;  // real seconds left for the second tap
};

}  // namespace clackworks
