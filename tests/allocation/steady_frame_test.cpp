// A steady frame of the full game allocates nothing on the heap. The program counts every
// operator new; frames in which a toy clacked are left out, since a clack instantiates its
// effect and HUD item. Every row is open and every hanger and cell holds a toy, sped up, so
// the frames are the busiest the game has.
#include <gtest/gtest.h>

#include <cstdlib>

#include "bench/counting_allocator.h"
#include "bench/game_bench_world.h"
#include "game/game_stats.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(SteadyFrame, FullGameFrameWithoutAClackAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator stands in for operator new";
#endif
  testing_support::TempFolder folder;
  platform::World world;
  bench_support::LoadGame(world, folder.Path());
  bench_support::FillGame(world);
  for (int i = 0; i < 240; ++i) {  // settle: effects, HUD items and scratch storage at full size
    bench_support::KeepSpedUp();
    world.Step(1.0 / 60);
  }

  // With CLACKWORKS_TRACE_ALLOCATIONS set, every allocation of the measured frames prints its
  // call stack (clack frames included): where to look when this fails.
  const bool trace = std::getenv("CLACKWORKS_TRACE_ALLOCATIONS") != nullptr;
  int clackFreeFrames = 0;
  std::size_t allocated = 0;
  for (int i = 0; i < 600; ++i) {
    bench_support::KeepSpedUp();
    const auto clacks = world.Get<clackworks::GameStats>().clacks;
    const std::size_t before = bench_support::allocation_count;
    bench_support::trace_allocations = trace;
    world.Step(1.0 / 60);
    bench_support::trace_allocations = false;
    if (world.Get<clackworks::GameStats>().clacks != clacks) continue;
    ++clackFreeFrames;
    allocated += bench_support::allocation_count - before;
  }
  ASSERT_GT(clackFreeFrames, 50) << "too few frames without a clack to tell";
  EXPECT_EQ(allocated, 0u) << "heap allocations in " << clackFreeFrames << " frames without a clack";
}

}  // namespace
