#pragma once
// WebVibration: the haptics backend of the web page. A preset becomes one buzz of the phone's
// vibration motor, as long as the preset's pulse (haptic_pulses.h). Browsers without vibration
// (or before the player first touched the page, when browsers refuse it) feel nothing and say
// nothing, so the Haptics switch works the same everywhere.
#include "platform/packages/haptics.h"

namespace platform {

class WebVibration : public HapticsBackend {
 public:
  void Play(HapticPreset preset) override;
};

}  // namespace platform
