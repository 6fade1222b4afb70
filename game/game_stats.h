#pragma once
// What happened in one run: counted where it happens, read by the headless summary and tests.
// One per world (world.Get<GameStats>()).
#include <cstdint>

namespace clackworks {

struct GameStats {
  std::int64_t clacks = 0;
  std::int64_t purchases = 0;
  std::int64_t merges = 0;
  std::int64_t unlocks = 0;
};

}  // namespace clackworks
