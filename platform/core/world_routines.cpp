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
  const RoutineId id = nextRoutineId_++;
  entry->id = id;
  entry->owner = Ref<Component>(&owner);
  entry->ownerKey = &owner;
  entry->handle = handle;
  if (owner.routineCount_ == 0) owner.routineFloor_ = id;
  ++owner.routineCount_;
  routines_.push_back(std::move(entry));
  routineClocks_.emplace_back();
  ResumeRoutine(routines_.size() - 1);  // runs at once up to its first wait
  return id;
}

void World::ResumeRoutine(std::size_t index) {
  RoutineEntry& entry = *routines_[index];
  entry.running = true;
  entry.handle.resume();
  entry.running = false;
  // Read after the resume: a routine may start others, which moves the packed clocks.
  RoutineClock& clock = routineClocks_[index];
  if (entry.handle.done()) {
    clock.stopped = true;
    routinesStopped_ = true;
    return;
  }
  const RoutineWait& wait = entry.handle.promise().wait;
  clock.wait = wait.kind;
  clock.issuedFrame = clock_.frameCount;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      clock.due = 0;
      break;
    case RoutineWait::Kind::ScaledSeconds:
      clock.due = clock_.time + wait.seconds;
      break;
    case RoutineWait::Kind::RealSeconds:
      clock.due = clock_.realtime + wait.seconds;
      break;
  }
}

std::size_t World::RoutineIndex(RoutineId id) const {
  const auto found = std::lower_bound(
      routines_.begin(), routines_.end(), id,
      [](const std::unique_ptr<RoutineEntry>& e, RoutineId wanted) { return e->id < wanted; });
  return found != routines_.end() && (*found)->id == id ? static_cast<std::size_t>(found - routines_.begin())
                                                        : routines_.size();
}

void World::StopRoutine(RoutineId id) {
  if (const std::size_t index = RoutineIndex(id); index < routines_.size()) {
    routineClocks_[index].stopped = true;
    routinesStopped_ = true;
  }
}

void World::StopRoutines(const Component& owner) {
  // The entries are in id order, and none of the owner's lies below its floor. The world holds
  // exactly routineCount_ entries of a live owner (an entry left by a destroyed one at the same
  // address is not its): the walk ends at its last.
  std::uint32_t left = owner.routineCount_;
  if (left == 0) return;
  const auto from =
      std::lower_bound(routines_.begin(), routines_.end(), owner.routineFloor_,
                       [](const std::unique_ptr<RoutineEntry>& e, std::uint64_t id) { return e->id < id; });
  for (auto index = static_cast<std::size_t>(from - routines_.begin()); left > 0 && index < routines_.size();
       ++index) {
    const RoutineEntry& entry = *routines_[index];
    if (entry.ownerKey == &owner && entry.owner.get() == &owner) {
      routineClocks_[index].stopped = true;
      routinesStopped_ = true;
      --left;
    }
  }
}

void World::SweepRoutines() {
  if (!routinesStopped_) return;
  routinesStopped_ = false;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& entry = *routines_[i];
    if (routineClocks_[i].stopped) {
      if (entry.running) {
        routinesStopped_ = true;  // swept once it has returned
      } else {
        if (Component* owner = entry.owner.get()) --owner->routineCount_;
        entry.handle.destroy();
        continue;
      }
    }
    if (kept != i) {
      routines_[kept] = std::move(routines_[i]);
      routineClocks_[kept] = routineClocks_[i];
    }
    ++kept;
  }
  routines_.resize(kept);
  routineClocks_.resize(kept);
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
    const RoutineClock& clock = routineClocks_[i];
    if (clock.stopped || clock.issuedFrame >= clock_.frameCount) continue;
    const bool due =
        clock.wait == RoutineWait::Kind::NextFrame ||
        (clock.wait == RoutineWait::Kind::ScaledSeconds && clock_.time + kTimeEpsilon >= clock.due) ||
        (clock.wait == RoutineWait::Kind::RealSeconds && clock_.realtime + kTimeEpsilon >= clock.due);
    if (due && routines_[i]->owner) ResumeRoutine(i);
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
