/*
 * Filters presets by number, letting 0 to 8 through, then records before playing, with or without
 * a backend.
 */
#include "platform/packages/haptics.h"

namespace platform {

void Haptics::Play(HapticPreset preset) {
  const auto value = static_cast<int32_t>(preset);
  if (value < static_cast<int32_t>(HapticPreset::Selection) ||
      value >= static_cast<int32_t>(HapticPreset::None)) {
    return;
  }
  played_.push_back(preset);
  if (backend_) backend_->Play(preset);
}

}  // namespace platform
