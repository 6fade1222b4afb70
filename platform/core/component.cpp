/*
 * Passes a component's requests for routines, delayed calls and step changes on to its world, with
 * the component itself as owner; world_ starts out null, so they need a component already
 * attached.
 */
#include "platform/core/component.h"

#include "platform/core/world.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is stored before the world is told; a destroyed component keeps the new flag but
  // sends no notice.
  if (!destroyed_) world().NotifyEnabledChange(*this);
}

RoutineId Component::StartRoutine(Routine routine) { return world().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { world().StopRoutine(id); }
void Component::StopAllRoutines() { world().StopRoutines(*this); }

InvokeId Component::Invoke(std::function<void()> call, float seconds) {
  return world().Invoke(*this, std::move(call), seconds);
}
void Component::CancelInvoke(InvokeId id) { world().CancelInvoke(id); }
void Component::CancelInvoke() { world().CancelInvokes(*this); }

void Component::LeaveStep(component_types::Step step) { world().LeaveStep(*this, step); }
void Component::RejoinStep(component_types::Step step) { world().RejoinStep(*this, step); }

}  // namespace platform
