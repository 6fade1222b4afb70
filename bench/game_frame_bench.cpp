// One frame of the full game with every row open and every hanger and cell holding a toy, sped
// up: the heaviest frame the game logic has (all toys posing and clacking, effects, HUD items).
// Headless, without drawing: this is the cost of the simulation alone.
//   allocs_per_frame      heap allocations per frame, everything counted
//   allocs_clack_free     per frame in the frames without a clack: what remains once the
//                         clack's own effect and HUD item are left out
#include <benchmark/benchmark.h>

#include "bench/counting_allocator.h"
#include "game/game_stats.h"

#include "content/game_content.h"
#include "game/cell.h"
#include "game/game_manager.h"
#include "game/lato.h"
#include "game/lato_hanger.h"
#include "game/lato_hanger_group.h"
#include "game/lock_area.h"
#include "platform/core/world.h"
#include "platform/packages/publisher_sdk.h"
#include "platform/packages/save_store.h"

namespace {

void FullGameFrame(benchmark::State& state) {
  platform::World world;
  world.Get<platform::SaveStore>().SetFolder("/tmp/clackworks-bench");
  world.Get<platform::PublisherSdk>().SetFilePath("/tmp/clackworks-bench/analytics.jsonl");
  clackworks::content::RegisterGame(world);
  world.LoadScene(clackworks::content::kGameScene);
  world.Step(1.0 / 60);
  for (clackworks::LockArea* lock : world.FindObjectsOfType<clackworks::LockArea>()) lock->UnlockLatoHangerGroup();
  int level = 0;
  for (clackworks::LatoHanger* hanger : world.FindObjectsOfType<clackworks::LatoHanger>()) {
    hanger->Lato->SetLevel(level++ % 12);
    hanger->Lato->sceneObject().SetActive(true);
  }
  for (clackworks::Cell* cell : world.FindObjectsOfType<clackworks::Cell>()) cell->AddItem();
  clackworks::GameManager::instance->SpeedUp();
  for (int i = 0; i < 120; ++i) world.Step(1.0 / 60);  // settle: effects and HUD items in flight

  std::size_t allocations = 0, clackFreeAllocations = 0, clackFreeFrames = 0;
  for (auto _ : state) {
    const std::size_t before = bench_support::allocation_count;
    const auto clacks = world.Get<clackworks::GameStats>().clacks;
    world.Step(1.0 / 60);
    const std::size_t made = bench_support::allocation_count - before;
    allocations += made;
    if (world.Get<clackworks::GameStats>().clacks == clacks) {
      clackFreeAllocations += made;
      ++clackFreeFrames;
    }
    if (clackworks::GameManager::instance->latoHangerGroupList.front()->accTimer < 1)
      clackworks::GameManager::instance->SpeedUp();  // stay at the busiest speed
  }
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["allocs_clack_free"] =
      clackFreeFrames ? static_cast<double>(clackFreeAllocations) / static_cast<double>(clackFreeFrames) : -1;
  state.counters["clack_free_frames"] = static_cast<double>(clackFreeFrames);
}
BENCHMARK(FullGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
