/*
 * Pops a pickup in at a random heading, then turns its visible part and runs down its rejection
 * period.
 */
#include "game/item.h"

#include "platform/core/facades.h"
#include "platform/core/space.h"
#include "tween/tween_scale.h"

namespace clackworks {

void Item::SetCollected(bool value) {
  if (value != collected) collected = value;
}

void Item::Start() {
  if (auto* pop = GetComponent<TweenScale>()) pop->In();
  transform().SetRotation(platform::AngleAxis(platform::Random::Range(0.0f, 360.0f), platform::kUp));
}

void Item::Update() {
  const float dt = platform::Time::DeltaTime();
  // Counting stops once the limit is reached, so the timer can end up to one frame past it.
  if (rejectTimer < REJECT_TIME) rejectTimer += dt;
  if (meshArea) meshArea->Rotate(platform::kUp * (kTurnSpeed * dt));
}

}  // namespace clackworks
