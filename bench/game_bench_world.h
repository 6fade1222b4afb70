#pragma once
// The game scene made for a benchmark: saves and analytics in a scratch folder, loaded and one
// frame run, so managers and screens are in place.
#include "content/game_content.h"
#include "platform/core/world.h"
#include "platform/packages/publisher_sdk.h"
#include "platform/packages/save_store.h"

namespace bench_support {

inline void LoadGame(platform::World& world) {
  world.Get<platform::SaveStore>().SetFolder("/tmp/clackworks-bench");
  world.Get<platform::PublisherSdk>().SetFilePath("/tmp/clackworks-bench/analytics.jsonl");
  clackworks::content::RegisterGame(world);
  world.LoadScene(clackworks::content::kGameScene);
  world.Step(1.0 / 60);
}

}  // namespace bench_support
