#pragma once
// ControllerRumble: the haptics backend of the window. A haptic preset becomes a short rumble of
// the first attached game controller (SDL's game-controller rumble: a low- and a
// high-frequency motor and a duration per preset). A controller plugged in later is found at
// the next preset; with none, or one that cannot rumble, a preset plays nothing and says
// nothing, so the Haptics switch works the same with and without a device.
//
//   world.Get<Haptics>().SetBackend(std::make_unique<ControllerRumble>());
#include "platform/packages/haptics.h"
#include "platform/window/haptic_pulses.h"

struct _SDL_GameController;

namespace platform {

class ControllerRumble : public HapticsBackend {
 public:
  // Motor strengths 0..1 and how long they run (haptic_pulses.h).
  using Pulse = HapticPulse;
  // The pulse of a preset; all zero for None and values outside the list.
  static Pulse PulseFor(HapticPreset preset) { return HapticPulseFor(preset); }

  ControllerRumble();
  ~ControllerRumble() override;
  ControllerRumble(const ControllerRumble&) = delete;
  ControllerRumble& operator=(const ControllerRumble&) = delete;

  void Play(HapticPreset preset) override;
  // Whether a controller is open now (one was attached at the last preset).
  bool HasController() const { return controller_ != nullptr; }

 private:
  _SDL_GameController* Controller();

  bool subsystem_ = false;  // the game-controller subsystem was started here
  _SDL_GameController* controller_ = nullptr;
};

}  // namespace platform
