/*
 * Runs the hanger's bob and cycle clock: SetAccelerated only switches targets, and Update eases
 * toward them, advances the phase and places the hanger around the rest position that Start
 * stored.
 */
#include "game/lato_hanger.h"

#include <algorithm>
#include <cmath>

#include "game/data_manager.h"
#include "game/lato.h"
#include "platform/core/facades.h"

namespace clackworks {

void LatoHanger::SetAccelerated(bool value) {
  if (value == accelerated) return;
  accelerated = value;
  if (Lato) Lato->SetAccelerated(value);
  const GlobalData& data = DataManager::GlobalData();
  targetMovementMax = value ? data.latoMovementMaxRange.y : data.latoMovementMaxRange.x;
  targetAnimTime = value ? data.latoAnimTimeRange.y : data.latoAnimTimeRange.x;
}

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
  // A 0.1 s frame closes a quarter of the remaining gap; 0.4 s or longer lands on the target.
  curMovementMax = EaseToward(curMovementMax, targetMovementMax, dt);
  curAnimTime = EaseToward(curAnimTime, targetAnimTime, dt);

  animTimer += dt;
  if (animTimer > curAnimTime) animTimer = 0;  // the excess is dropped
  // A cycle length of zero yields phase 0 instead of a division by zero.
  animPercent = curAnimTime > 0 ? animTimer / curAnimTime : 0;

  const float offset = DataManager::GlobalData().latoMovementCurve.Evaluate(AnimPercent()) * curMovementMax;
  // Measured from the stored rest position, not the current one, so offsets do not accumulate
  // across frames.
  transform().SetLocalPosition({originPos.x, originPos.y + offset, originPos.z});
}

}  // namespace clackworks
