/*
 * Plays haptic presets through SDL. Play looks up the preset's pulse and asks Controller() for an
 * open device, which drops an unplugged one and searches again. The constructor's result decides
 * both whether devices are looked for and whether the destructor releases the subsystem.
 */
#include "platform/window/controller_rumble.h"

#include <algorithm>

#include <SDL.h>

namespace platform {
namespace {

// Clamping keeps the product within 16 bits; 0.5 gives 32767.5, truncated to 32767.
Uint16 Motor(float strength) { return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF); }

}  // namespace

ControllerRumble::ControllerRumble() { subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

ControllerRumble::~ControllerRumble() {
  // The device is closed while its subsystem is still running.
  if (controller_) SDL_GameControllerClose(controller_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

_SDL_GameController* ControllerRumble::Controller() {
  if (!subsystem_) return nullptr;
  if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
  }
  if (controller_) return controller_;
  SDL_GameControllerUpdate();
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
  return controller_;
}

void ControllerRumble::Play(HapticPreset preset) {
  const Pulse pulse = PulseFor(preset);
  if (pulse.milliseconds == 0) return;
  // A controller without motors answers -1: nothing is felt, and nothing needs saying.
  if (_SDL_GameController* controller = Controller())
    SDL_GameControllerRumble(controller, Motor(pulse.low), Motor(pulse.high), pulse.milliseconds);
}

}  // namespace platform
