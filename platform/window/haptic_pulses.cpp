/*
 * Maps each preset to fixed motor strengths and a duration, from 20 ms for Selection to 220 ms for
 * Failure.
 */
#include "platform/window/haptic_pulses.h"

namespace platform {

HapticPulse HapticPulseFor(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection:
      return {0.0f, 0.25f, 20};
    case HapticPreset::Success:
      return {0.3f, 0.6f, 120};
    case HapticPreset::Warning:
      return {0.5f, 0.5f, 160};
    case HapticPreset::Failure:
      return {0.8f, 0.4f, 220};
    case HapticPreset::LightImpact:
      return {0.15f, 0.35f, 30};
    case HapticPreset::MediumImpact:
      return {0.35f, 0.55f, 45};
    case HapticPreset::HeavyImpact:
      return {0.7f, 0.8f, 60};
    case HapticPreset::RigidImpact:
      return {0.2f, 0.9f, 35};
    case HapticPreset::SoftImpact:
      return {0.45f, 0.1f, 60};
    case HapticPreset::None:
      break;
  }
  // Reached by None and by values outside the enum; the zero duration is what makes
  // ControllerRumble::Play return early.
  return {};
}

}  // namespace platform
