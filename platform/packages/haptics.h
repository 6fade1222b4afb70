#pragma once
// Haptics: plays haptic presets through a pluggable backend (a controller's rumble, set by the
// window layer when a device is there; without one nothing is felt). Every preset played is
// also recorded, so tests see what the game asked for. `None` and values outside the preset
// list play nothing and are not recorded.
#include <memory>
#include <vector>

#include "platform/packages/haptic_preset.h"

namespace platform {

class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual void Play(HapticPreset preset) = 0;
};

class Haptics {
 public:
  void Play(HapticPreset preset);

  // Null removes the backend.
  void SetBackend(std::unique_ptr<HapticsBackend> backend) { backend_ = std::move(backend); }
  HapticsBackend* Backend() const { return backend_.get(); }

  // The presets played so far, oldest first.
  const std::vector<HapticPreset>& Played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

 private:
  std::unique_ptr<HapticsBackend> backend_;
  std::vector<HapticPreset> played_;
};

}  // namespace platform
