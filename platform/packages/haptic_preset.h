#pragma once
// The haptic presets a button or the game can ask for; `None` plays nothing.
#include <cstdint>

namespace platform {

enum class HapticPreset : int32_t {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
};

}  // namespace platform
