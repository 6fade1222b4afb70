#pragma once
// WallClock: UTC seconds for saves and time away. One per world (world.Get<WallClock>()).
// By default it reads the system clock; a stand-in start (the program's --now, tests) fixes the
// time at the program's start, and the clock then advances with the game's unscaled time.
#include <cstdint>
#include <optional>

namespace platform {
class World;
}

namespace clackworks {

class WallClock {
 public:
  explicit WallClock(platform::World& world) : world_(&world) {}

  void SetStart(int64_t unixSeconds) { start_ = unixSeconds; }
  // UTC seconds now.
  int64_t Now() const;

 private:
  platform::World* world_;
  std::optional<int64_t> start_;
};

}  // namespace clackworks
