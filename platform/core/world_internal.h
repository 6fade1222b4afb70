#pragma once
// Book-keeping records of the world, shared by its implementation files only.
#include <functional>

#include "platform/core/world.h"

namespace platform {

struct World::RoutineEntry {
  RoutineId id = 0;
  Ref<Component> owner;
  const Component* ownerKey = nullptr;  // identity even after the owner is gone
  Routine::Handle handle;
  bool running = false;
};

struct World::RoutineClock {
  double due = 0;  // scaled or real time, by the kind of wait
  std::uint64_t issuedFrame = 0;
  RoutineWait::Kind wait = RoutineWait::Kind::NextFrame;
  bool stopped = false;
};

struct World::InvokeEntry {
  InvokeId id = 0;
  Ref<Component> owner;
  const Component* ownerKey = nullptr;
  std::function<void()> call;
  double due = 0;  // scaled time
  std::uint64_t issuedFrame = 0;
  bool cancelled = false;
};

struct World::PendingDestroy {
  Ref<Object> target;
  double due = 0;  // scaled time
};

// Waits compare against accumulated time; this absorbs the rounding of summed frame times.
inline constexpr double kTimeEpsilon = 1e-9;

}  // namespace platform
