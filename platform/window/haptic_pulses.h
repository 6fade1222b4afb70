#pragma once
// The feel of each haptic preset, shared by the window's haptics backends: the strengths of a
// low- and a high-frequency motor (0..1) and how long they run. A game controller plays all
// three (controller_rumble.h); a phone's vibration motor has one strength and plays the length
// alone (web/web_vibration.h).
#include <cstdint>

#include "platform/packages/haptic_preset.h"

namespace platform {

struct HapticPulse {
  float low = 0;
  float high = 0;
  std::uint32_t milliseconds = 0;
};

// All zero for None and values outside the list.
HapticPulse HapticPulseFor(HapticPreset preset);

}  // namespace platform
