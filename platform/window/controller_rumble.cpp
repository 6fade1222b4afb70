#include "platform/window/controller_rumble.h"

#include <algorithm>

#include <SDL.h>

namespace platform {
namespace {

Uint16 Motor(float strength) { return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF); }

}  // namespace

ControllerRumble::Pulse ControllerRumble::PulseFor(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: return {0.0f, 0.25f, 20};
    case HapticPreset::Success: return {0.3f, 0.6f, 120};
    case HapticPreset::Warning: return {0.5f, 0.5f, 160};
    case HapticPreset::Failure: return {0.8f, 0.4f, 220};
    case HapticPreset::LightImpact: return {0.15f, 0.35f, 30};
    case HapticPreset::MediumImpact: return {0.35f, 0.55f, 45};
    case HapticPreset::HeavyImpact: return {0.7f, 0.8f, 60};
    case HapticPreset::RigidImpact: return {0.2f, 0.9f, 35};
    case HapticPreset::SoftImpact: return {0.45f, 0.1f, 60};
    case HapticPreset::None: break;
  }
  return {};
}

ControllerRumble::ControllerRumble() { subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

ControllerRumble::~ControllerRumble() {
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
