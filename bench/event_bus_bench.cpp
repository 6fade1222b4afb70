// Event bus costs on the game's hot paths: a raise with a few handlers (money changes on every
// clack) and a data slot write and read (the pointer move event, every frame of a drag).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/packages/event_bus.h"

namespace {

void BM_RaiseWithHandlers(benchmark::State& state) {
  platform::EventBus bus;
  for (int i = 0; i < 20; ++i) bus.Subscribe("unrelated_" + std::to_string(i), [] {});
  int calls = 0;
  for (int64_t i = 0; i < state.range(0); ++i) bus.Subscribe("money_changed", [&calls] { ++calls; });
  for (auto _ : state) {
    bus.Raise("money_changed");
    benchmark::DoNotOptimize(calls);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaiseWithHandlers)->Arg(1)->Arg(3)->Arg(8);

void BM_RaiseWithoutHandlers(benchmark::State& state) {
  platform::EventBus bus;
  bus.Subscribe("money_changed", [] {});
  for (auto _ : state) bus.Raise("input_pointer_up");
}
BENCHMARK(BM_RaiseWithoutHandlers);

void BM_SetDataGetDataBool(benchmark::State& state) {
  platform::EventBus bus;
  bool on = false;
  for (auto _ : state) {
    on = !on;
    bus.SetData("ui_button_switch_audio", on);
    benchmark::DoNotOptimize(bus.GetDataBool("ui_button_switch_audio"));
  }
}
BENCHMARK(BM_SetDataGetDataBool);

void BM_SetDataGetDataVector2(benchmark::State& state) {
  platform::EventBus bus;
  float x = 0.0f;
  for (auto _ : state) {
    x += 0.001f;
    bus.SetData("input_pointer_move", glm::vec2(x, -x));
    benchmark::DoNotOptimize(bus.GetDataVector2("input_pointer_move"));
  }
}
BENCHMARK(BM_SetDataGetDataVector2);

void BM_SetDataGetDataString(benchmark::State& state) {
  platform::EventBus bus;
  const std::string names[] = {"Low", "Medium", "High", "Ultra"};
  int i = 0;
  for (auto _ : state) {
    bus.SetData("ui_button_selector_quality", names[i++ & 3]);
    benchmark::DoNotOptimize(bus.GetDataString("ui_button_selector_quality"));
  }
}
BENCHMARK(BM_SetDataGetDataString);

}  // namespace
