// Tween engine costs: one Update with many running tweens (floats, and colours as vec4), and
// the churn of starting tweens and running them to completion; and the engine beside a hand
// loop of the same easing and write (`engine_vs_hand`, measured in one run).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// What a float tween does each frame, written by hand over plain data.
struct HandTween {
  float elapsed, duration, from, to;
  float* target;
};

void HandLoop(std::vector<HandTween>& tweens, float dt) {
  for (HandTween& tween : tweens) {
    tween.elapsed += dt;
    const float t = std::min(tween.elapsed / tween.duration, 1.0f);
    *tween.target = tween.from + (tween.to - tween.from) * platform::Evaluate(Ease::OutCubic, t);
  }
}

template <class Run> double SecondsPerRun(Run&& run, int repeats) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}

void BM_EngineBesideHandLoop(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  TweenEngine engine;
  std::vector<float> values(count), handValues(count);
  std::vector<HandTween> hand(count);
  for (std::size_t i = 0; i < count; ++i) {
    float* v = &values[i];
    engine.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kForever).SetEase(Ease::OutCubic);
    hand[i] = {0, kForever, 0, 1, &handValues[i]};
  }
  engine.Update(kFrame, kFrame);  // started: from here on each update only advances
  const int repeats = static_cast<int>(std::max<std::size_t>(1, 2000000 / count));
  const double handSeconds = SecondsPerRun(
      [&] {
        HandLoop(hand, kFrame);
        benchmark::ClobberMemory();
      },
      repeats);
  double engineSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine.Update(kFrame, kFrame);
    benchmark::ClobberMemory();
    engineSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  engineSeconds /= static_cast<double>(state.iterations());
  state.counters["engine_ns"] = engineSeconds / static_cast<double>(count) * 1e9;
  state.counters["hand_ns"] = handSeconds / static_cast<double>(count) * 1e9;
  state.counters["engine_vs_hand"] = engineSeconds / handSeconds;
}
BENCHMARK(BM_EngineBesideHandLoop)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
