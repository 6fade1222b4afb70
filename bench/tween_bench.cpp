// Tween engine costs: one Update with many running tweens (floats, and colours as vec4), and
// the churn of starting tweens and running them to completion.
#include <benchmark/benchmark.h>

#include <vector>

#include <glm/glm.hpp>

#include "platform/packages/tween_engine.h"

namespace {

using platform::Ease;
using platform::TweenEngine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kForever = 1e9f;  // long enough that no tween finishes while measured

void BM_UpdateRunningFloatTweens(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  TweenEngine engine;
  std::vector<float> values(count);
  for (std::size_t i = 0; i < count; ++i) {
    float* v = &values[i];
    engine.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kForever).SetEase(Ease::OutCubic);
  }
  for (auto _ : state) {
    engine.Update(kFrame, kFrame);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(count));
}
BENCHMARK(BM_UpdateRunningFloatTweens)->Arg(10000);

void BM_UpdateRunningColourTweens(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  TweenEngine engine;
  std::vector<glm::vec4> colours(count, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  std::vector<platform::Object> owners(count);
  for (std::size_t i = 0; i < count; ++i) {
    glm::vec4* c = &colours[i];
    engine.To<glm::vec4>([c] { return *c; }, [c](glm::vec4 x) { *c = x; }, glm::vec4(1.0f), kForever)
        .SetEase(Ease::InOutSine)
        .SetUnscaled()
        .SetLink(owners[i]);
  }
  for (auto _ : state) {
    engine.Update(kFrame, kFrame);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(count));
}
BENCHMARK(BM_UpdateRunningColourTweens)->Arg(10000);

// Start `batch` zero-duration tweens with a completion, then one Update completes them all.
void BM_StartAndCompleteChurn(benchmark::State& state) {
  const auto batch = static_cast<int>(state.range(0));
  TweenEngine engine;
  float value = 0;
  int completions = 0;
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) {
      engine.To<float>([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 0.0f)
          .SetEase(Ease::OutCubic)
          .OnComplete([&completions] { ++completions; });
    }
    engine.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(completions);
  }
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_StartAndCompleteChurn)->Arg(1000);

}  // namespace
