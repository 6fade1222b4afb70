#include "game/lato_hanger_group.h"

#include "game/data_manager.h"
#include "game/drag_manger.h"
#include "game/lato_hanger.h"
#include "platform/core/facades.h"

namespace clackworks {

void LatoHangerGroup::SetAccelerated(bool value) {
  if (value == accelerated) return;
  accelerated = value;
  for (const auto& hanger : hangers)
    if (hanger) hanger->SetAccelerated(value);
}

void LatoHangerGroup::SpeedUp() {
  isSpeedUp = true;
  accTimer = kSpeedUpSeconds;
  SetAccelerated(true);
}

void LatoHangerGroup::Update() {
  if (accTimer <= 0) return;
  accTimer -= platform::Time::DeltaTime();
  if (accTimer <= 0) {
    SetAccelerated(false);
    isSpeedUp = false;
  }
}

void LatoHangerGroup::OnColliderPointerUp() {
  // Pointer notifications come before the drag controller's frame step, so the release that
  // ends a drag still sees isDragItem set and is not taken as a tap.
  if (isSpeedUp) return;
  if (DragManger::instance && DragManger::instance->isDragItem) return;
  const GlobalData& data = DataManager::GlobalData();
  accTimer += data.accTimeAdd;
  if (accTimer < data.accTimeStart) accTimer = data.accTimeStart;
  if (accTimer > data.accTimeMax) accTimer = data.accTimeMax;
  SetAccelerated(true);
}

}  // namespace clackworks
