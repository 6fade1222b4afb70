#pragma once
// UIOptions: the options panel. Before its first frame it shows the stored settings: the sound
// and haptics switches take the stored flags and the quality selector the stored level's name.
// These writes raise the switches' On / Off but emit nothing on the event bus, so opening the
// game changes no setting.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "ui/ui_button_selector.h"
#include "ui/ui_button_switch.h"

namespace clackworks {

class UIOptions : public platform::Component {
 public:
  platform::Ref<UIButtonSwitch> buttonSound;
  platform::Ref<UIButtonSwitch> buttonHaptic;
  platform::Ref<UIButtonSelector> buttonQuality;

  void Start() override;
};

}  // namespace clackworks
