// One frame of the full game with every row open and every hanger and cell holding a toy, sped
// up: the heaviest frame the game logic has (all toys posing and clacking, effects, HUD items).
// Headless, without drawing: this is the cost of the simulation alone.
#include <benchmark/benchmark.h>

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

  for (auto _ : state) {
    world.Step(1.0 / 60);
    if (clackworks::GameManager::instance->latoHangerGroupList.front()->accTimer < 1)
      clackworks::GameManager::instance->SpeedUp();  // stay at the busiest speed
  }
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(FullGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
