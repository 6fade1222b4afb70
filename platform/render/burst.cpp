#include "platform/render/burst.h"

#include "platform/core/world.h"

namespace platform {

void Burst::OnEnable() {
  Drop();
  id_ = world().Get<BurstField>().Begin(look, transform(), world().Clock());
  spawnDue_ = id_ != 0;
}

void Burst::Update() {
  if (!spawnDue_) return;
  spawnDue_ = false;
  world().Get<BurstField>().Spawn(id_, world().Clock(), world().Get<RandomGenerator>());
}

void Burst::Drop() {
  spawnDue_ = false;
  if (id_ == 0) return;
  // The field outlives every component of its world; asked for, not made, on the way out.
  if (BurstField* field = world().Find<BurstField>()) field->Remove(id_);
  id_ = 0;
}

}  // namespace platform
