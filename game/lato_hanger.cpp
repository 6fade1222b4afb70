/*
 * Moves a hanger along a curve each frame. SetAccelerated only picks new targets; Update eases the
 * amplitude and cycle length toward them, advances the timer and turns the phase into a vertical
 * offset from the rest position that Start recorded.
 */
#include "game/lato_hanger.h"

#include <algorithm>
#include <cmath>

#include "game/data_manager.h"
#include "game/lato.h"
#include "platform/core/facades.h"

namespace clackworks {

// A phase of -0.25 gives 0.75, and 1.0 gives 0.
float WrapPercent(float t) { return std::clamp(t - std::floor(t), 0.0f, 1.0f); }

float EaseToward(float current, float target, float deltaTime) {
  // A frame of 0.1 s covers a quarter of the gap, so 2 moving toward 1 becomes 1.75; from 0.4 s on
  // the factor stays 1, so a long frame lands on the target without overshooting.
  return current + (target - current) * std::clamp(deltaTime * 2.5f, 0.0f, 1.0f);
}

void LatoHanger::SetAccelerated(bool value) {
  if (value == accelerated) return;
  accelerated = value;
  if (Lato) Lato->SetAccelerated(value);
  const GlobalData& data = DataManager::GlobalData();
  targetMovementMax = value ? data.latoMovementMaxRange.y : data.latoMovementMaxRange.x;
  targetAnimTime = value ? data.latoAnimTimeRange.y : data.latoAnimTimeRange.x;
}

float LatoHanger::AnimPercent() const { return WrapPercent(animPercent + animCycleOffset); }

void LatoHanger::Start() {
  const GlobalData& data = DataManager::GlobalData();
  curMovementMax = targetMovementMax = data.latoMovementMaxRange.x;
  curAnimTime = targetAnimTime = data.latoAnimTimeRange.x;
  originPos = transform().LocalPosition();
  animCycleOffset =
      platform::Random::Range(-data.latoHangerAnimCycleOffsetMax, data.latoHangerAnimCycleOffsetMax);
}

void LatoHanger::Update() {
  const float dt = platform::Time::DeltaTime();
  curMovementMax = EaseToward(curMovementMax, targetMovementMax, dt);
  curAnimTime = EaseToward(curAnimTime, targetAnimTime, dt);

  animTimer += dt;
  if (animTimer > curAnimTime) animTimer = 0;  // the excess is dropped
  // A cycle length of zero would divide by zero, so the phase rests at 0.
  animPercent = curAnimTime > 0 ? animTimer / curAnimTime : 0;

  const float offset = DataManager::GlobalData().latoMovementCurve.Evaluate(AnimPercent()) * curMovementMax;
  transform().SetLocalPosition({originPos.x, originPos.y + offset, originPos.z});
}

}  // namespace clackworks
