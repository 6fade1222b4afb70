#include "platform/render/burst.h"

#include "platform/core/world.h"

namespace platform {

void Burst::OnEnable() {
  Drop();
  id_ = world().Get<BurstField>().Begin(look, transform(), world().Clock());
  spawnDue_ = id_ != 0;
  if (spawnDue_ && leftUpdates_) {
    RejoinStep(component_types::Step::Update);
    leftUpdates_ = false;
  }
}

void Burst::Update() {
  if (spawnDue_) {
    spawnDue_ = false;
    world().Get<BurstField>().Spawn(id_, world().Clock(), world().Get<RandomGenerator>());
  }
  // Nothing to do each frame until an enable begins the next burst.
  LeaveStep(component_types::Step::Update);
  leftUpdates_ = true;
}

void Burst::Drop() {
  spawnDue_ = false;
  if (id_ == 0) return;
  // The field outlives every component of its world; asked for, not made, on the way out.
  if (BurstField* field = world().Find<BurstField>()) field->Remove(id_);
  id_ = 0;
}

}  // namespace platform
