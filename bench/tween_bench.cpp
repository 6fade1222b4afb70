// Tween engine costs: one Update with many running tweens (floats, and colours as vec4), and
// the churn of starting tweens and running them to completion; and the engine beside a hand
// loop of the same easing and write (`engine_vs_hand`, measured in one run). For reference, also
// beside that hand loop with the ease read per tween and each setter called through a pointer,
// one indirect call per tween (`floor_ns`, `engine_vs_floor`): what calling setters in runs saves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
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

// The hand loop with the ease read per tween and the write made by a setter called through a
// pointer, one call per tween, as the engine calls a setter that steps alone.
struct CalledTween {
  float elapsed, duration, from, to;
  Ease ease;
  platform::TweenSetterCall setter;
};

void CalledLoop(std::vector<CalledTween>& tweens, float dt) {
  const std::uint32_t changes = 0;
  for (CalledTween& tween : tweens) {
    tween.elapsed += dt;
    const float t = std::min(tween.elapsed / tween.duration, 1.0f);
    const float value = tween.from + (tween.to - tween.from) * platform::Evaluate(tween.ease, t);
    tween.setter.run(&tween.setter, &value, 1, &changes);
  }
}

template <class Run> double SecondsPerRun(Run&& run, int repeats) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}

// Each iteration times a block of each loop back to back, so all three see the same machine;
// the fastest block of each counts, as the least disturbed by other work on the machine.
void BM_EngineBesideHandLoop(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  TweenEngine engine;
  std::vector<float> values(count), handValues(count), calledValues(count);
  std::vector<HandTween> hand(count);
  std::vector<CalledTween> called(count);
  for (std::size_t i = 0; i < count; ++i) {
    float* v = &values[i];
    engine.To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kForever).SetEase(Ease::OutCubic);
    hand[i] = {0, kForever, 0, 1, &handValues[i]};
    float* c = &calledValues[i];
    const auto setter = platform::TweenSetterCall::Holding<float>([c](float x) { *c = x; });
    called[i] = {0, kForever, 0, 1, Ease::OutCubic, setter};
  }
  engine.Update(kFrame, kFrame);  // started: from here on each update only advances
  const int repeats = static_cast<int>(std::max<std::size_t>(1, 1000000 / count));
  double handSeconds = std::numeric_limits<double>::infinity();
  double calledSeconds = handSeconds;
  double engineSeconds = handSeconds;
  auto handPass = [&] {
    HandLoop(hand, kFrame);
    benchmark::ClobberMemory();
  };
  auto calledPass = [&] {
    CalledLoop(called, kFrame);
    benchmark::ClobberMemory();
  };
  auto enginePass = [&] {
    engine.Update(kFrame, kFrame);
    benchmark::ClobberMemory();
  };
  for (auto _ : state) {
    handSeconds = std::min(handSeconds, SecondsPerRun(handPass, repeats));
    calledSeconds = std::min(calledSeconds, SecondsPerRun(calledPass, repeats));
    engineSeconds = std::min(engineSeconds, SecondsPerRun(enginePass, repeats));
  }
  const double perTween = 1e9 / static_cast<double>(count);
  state.counters["engine_ns"] = engineSeconds * perTween;
  state.counters["hand_ns"] = handSeconds * perTween;
  state.counters["floor_ns"] = calledSeconds * perTween;
  state.counters["engine_vs_hand"] = engineSeconds / handSeconds;
  state.counters["engine_vs_floor"] = engineSeconds / calledSeconds;
  state.counters["floor_vs_hand"] = calledSeconds / handSeconds;
}
BENCHMARK(BM_EngineBesideHandLoop)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
