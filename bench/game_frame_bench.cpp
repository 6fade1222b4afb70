// One frame of the full game with every row open and every hanger and cell holding a toy, sped
// up: the heaviest frame the game logic has (all toys posing and clacking, effects, HUD items).
// Headless, without drawing: this is the cost of the simulation alone.
//   allocs_per_frame      heap allocations per frame, everything counted
//   allocs_clack_free     per frame in the steady frames, those without a clack or a save:
//                         what remains once the clack's own effect and HUD item are left out
//   allocs_per_save       per save moment (every 30 s of play): writing the records, reported
//                         apart because a save is an event like a clack, not a steady frame
#include <benchmark/benchmark.h>

#include "bench/counting_allocator.h"
#include "bench/game_bench_world.h"
#include "game/game_stats.h"

namespace {

void FullGameFrame(benchmark::State& state) {
  platform::World world;
  bench_support::LoadGame(world);
  bench_support::FillGame(world);
  clackworks::GameManager::instance->SpeedUp();
  for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);  // settle: effects and HUD items in flight

  const platform::SaveStore& store = world.Get<platform::SaveStore>();
  std::size_t allocations = 0, clackFreeAllocations = 0, clackFreeFrames = 0;
  std::size_t saveAllocations = 0, saves = 0;
  for (auto _ : state) {
    const std::size_t before = bench_support::allocation_count;
    const auto clacks = world.Get<clackworks::GameStats>().clacks;
    const std::size_t stores = store.StoreCount();
    world.Step(1.0 / 60);
    const std::size_t made = bench_support::allocation_count - before;
    allocations += made;
    if (store.StoreCount() != stores) {
      saveAllocations += made;
      ++saves;
    } else if (world.Get<clackworks::GameStats>().clacks == clacks) {
      clackFreeAllocations += made;
      ++clackFreeFrames;
    }
    bench_support::KeepSpedUp();
  }
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["allocs_clack_free"] =
      clackFreeFrames ? static_cast<double>(clackFreeAllocations) / static_cast<double>(clackFreeFrames) : -1;
  state.counters["clack_free_frames"] = static_cast<double>(clackFreeFrames);
  state.counters["allocs_per_save"] =
      saves ? static_cast<double>(saveAllocations) / static_cast<double>(saves) : -1;
  state.counters["saves"] = static_cast<double>(saves);
}
BENCHMARK(FullGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
