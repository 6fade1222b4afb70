/*
 * Checks once a frame whether the money covers the lock's cost and turns the answer and a pulse
 * phase into colour, scale and glow.
 */
#include "content/scene/lock_look.h"

#include <cmath>
#include <numbers>

#include "game/app_manager.h"
#include "platform/core/facades.h"

namespace clackworks::content {

bool LockLook::Affordable() const {
  const AppManager* app = AppManager::instance.get();
  return lock && app && app->Money() >= lock->cost;
}

void LockLook::LateUpdate() {
  const bool affordable = Affordable();
  // The phase wraps at 1, and the reset to 0 makes the next pulse start from rest. At phase 0.5
  // the wave is 1: scale 1.06, glow alpha 0.6.
  phase_ = affordable ? std::fmod(phase_ + pulsesPerSecond * platform::Time::UnscaledDeltaTime(), 1.0f) : 0;
  const float wave = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase_);  // 0 .. 1 .. 0
  if (price) {
    price->SetColor(affordable ? affordableColor : dearColor);
    price->transform().SetLocalScale(glm::vec3(1 + 0.06f * wave));
  }
  if (glow) {
    glow->SetEnabled(affordable);
    glow->color = {affordableColor.r, affordableColor.g, affordableColor.b, 0.35f + 0.25f * wave};
  }
}

}  // namespace clackworks::content
