// Timed routines and delayed calls: started by components, resumed in frame step 7.
#include <algorithm>

#include "platform/core/world.h"
#include "platform/core/world_internal.h"

namespace platform {

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  // A routine needs a live, active owner; otherwise it never runs.
  if (owner.destroyed_ || !owner.sceneObject().ActiveInHierarchy()) {
    handle.destroy();
    return 0;
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->owner = Ref<Component>(&owner);
  entry->ownerKey = &owner;
  entry->handle = handle;
  RoutineEntry& started = *entry;
  if (owner.routineCount_ == 0) owner.routineFloor_ = entry->id;
  ++owner.routineCount_;
  routines_.push_back(std::move(entry));
  ResumeRoutine(started);  // runs at once up to its first wait
  return started.id;
}

void World::ResumeRoutine(RoutineEntry& entry) {
  entry.running = true;
  entry.handle.resume();
  entry.running = false;
  if (entry.handle.done()) {
    entry.stopped = true;
    return;
  }
  const RoutineWait& wait = entry.handle.promise().wait;
  entry.issuedFrame = clock_.frameCount;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      entry.due = 0;
      break;
    case RoutineWait::Kind::ScaledSeconds:
      entry.due = clock_.time + wait.seconds;
      break;
    case RoutineWait::Kind::RealSeconds:
      entry.due = clock_.realtime + wait.seconds;
      break;
  }
}

void World::StopRoutine(RoutineId id) {
  for (auto& entry : routines_)
    if (entry->id == id) entry->stopped = true;
}

void World::StopRoutines(const Component& owner) {
  // The entries are in id order, and none of the owner's lies below its floor. The world holds
  // exactly routineCount_ entries of a live owner (an entry left by a destroyed one at the same
  // address is not its): the walk ends at its last.
  std::uint32_t left = owner.routineCount_;
  if (left == 0) return;
  auto from =
      std::lower_bound(routines_.begin(), routines_.end(), owner.routineFloor_,
                       [](const std::unique_ptr<RoutineEntry>& e, std::uint64_t id) { return e->id < id; });
  for (auto entry = from; left > 0 && entry != routines_.end(); ++entry)
    if ((*entry)->ownerKey == &owner && (*entry)->owner.get() == &owner) {
      (*entry)->stopped = true;
      --left;
    }
}

void World::SweepRoutines() {
  std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& entry) {
    if (!entry->stopped || entry->running) return false;
    if (Component* owner = entry->owner.get()) --owner->routineCount_;
    entry->handle.destroy();
    return true;
  });
}

InvokeId World::Invoke(Component& owner, std::function<void()> call, double seconds) {
  if (owner.destroyed_ || !call) return 0;
  InvokeEntry entry;
  entry.id = nextInvokeId_++;
  entry.owner = Ref<Component>(&owner);
  entry.ownerKey = &owner;
  entry.call = std::move(call);
  entry.due = clock_.time + std::max(0.0, seconds);
  entry.issuedFrame = clock_.frameCount;
  ++owner.invokeCount_;
  invokes_.push_back(std::move(entry));
  // The list of due calls grows with the calls, here, so that many falling due in one frame
  // never make that frame allocate.
  if (dueInvokes_.capacity() < invokes_.capacity()) dueInvokes_.reserve(invokes_.capacity());
  return invokes_.back().id;
}

void World::CancelInvoke(InvokeId id) {
  for (auto& entry : invokes_)
    if (entry.id == id) entry.cancelled = true;
}

void World::CancelInvokes(const Component& owner) {
  std::uint32_t left = owner.invokeCount_;  // as with the routines: exactly this many entries
  for (auto entry = invokes_.begin(); left > 0 && entry != invokes_.end(); ++entry)
    if (entry->ownerKey == &owner && entry->owner.get() == &owner) {
      entry->cancelled = true;
      --left;
    }
}

void World::RunRoutinesAndInvokes() {
  // Routines started during this pass wait for a later frame.
  const std::size_t routineCount = routines_.size();
  for (std::size_t i = 0; i < routineCount; ++i) {
    RoutineEntry& entry = *routines_[i];
    if (entry.stopped || !entry.owner || entry.issuedFrame >= clock_.frameCount) continue;
    const RoutineWait& wait = entry.handle.promise().wait;
    const bool due =
        wait.kind == RoutineWait::Kind::NextFrame ||
        (wait.kind == RoutineWait::Kind::ScaledSeconds && clock_.time + kTimeEpsilon >= entry.due) ||
        (wait.kind == RoutineWait::Kind::RealSeconds && clock_.realtime + kTimeEpsilon >= entry.due);
    if (due) ResumeRoutine(entry);
  }
  SweepRoutines();

  // Delayed calls that are due, earliest first; calls they schedule wait for a later frame.
  std::vector<std::pair<double, InvokeId>>& due = dueInvokes_;
  due.clear();
  for (const auto& entry : invokes_)
    if (!entry.cancelled && entry.issuedFrame < clock_.frameCount && clock_.time + kTimeEpsilon >= entry.due)
      due.emplace_back(entry.due, entry.id);
  std::sort(due.begin(), due.end());
  for (const auto& [when, id] : due) {
    auto it = std::find_if(invokes_.begin(), invokes_.end(),
                           [id = id](const InvokeEntry& e) { return e.id == id; });
    if (it == invokes_.end() || it->cancelled) continue;
    it->cancelled = true;
    std::function<void()> call = std::move(it->call);
    if (it->owner) call();
  }
  std::erase_if(invokes_, [](InvokeEntry& entry) {
    if (!entry.cancelled && entry.owner) return false;
    if (Component* owner = entry.owner.get()) --owner->invokeCount_;
    return true;
  });
}

}  // namespace platform
