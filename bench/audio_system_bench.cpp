// Audio frame cost: one Update over many voices, silent (headless runs) and through the
// loopback (what a device costs, plus mixing the frame's samples).
#include <benchmark/benchmark.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/synth.h"
#include "platform/core/world.h"

namespace {

void PlayVoices(platform::World& world, int count) {
  auto tone = platform::synth::Tone(platform::synth::Wave::Sine, 1.0f, 440, 44100);
  const platform::AudioClipRef clip = platform::synth::ToClip("tone", tone, 44100);
  for (int i = 0; i < count; ++i) {
    auto* source = world.Create("voice")->AddComponent<platform::AudioSource>();
    source->SetClip(clip);
    // Loops keep the voices sounding however many frames the benchmark runs, so the load stays
    // constant.
    source->SetLoop(true);
    source->SetVolume(0.05f);
    // Spreads the speeds, from 0.5 to 2.49 with 200 voices, so that they do not move through the
    // shared clip in step.
    source->SetPitch(0.5f + 0.01f * static_cast<float>(i));
    source->Play();
  }
}

void BM_SilentFrame(benchmark::State& state) {
  platform::World world;
  auto& audio = world.Get<platform::AudioSystem>();
  PlayVoices(world, static_cast<int>(state.range(0)));
  for (auto _ : state) audio.Update(world, 1.0f / 60.0f);
  // Counts voices rather than frames, so the runs with 20 and 200 voices can be compared by cost
  // per voice.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SilentFrame)->Arg(20)->Arg(200);

void BM_LoopbackFrame(benchmark::State& state) {
  platform::World world;
  auto& audio = world.Get<platform::AudioSystem>();
  // Without a loopback the run is reported as skipped and returns before the timed loop, so no
  // silent frames are measured in its place.
  if (!audio.OpenLoopback(48000, 2)) {
    state.SkipWithError("no loopback rendering");
    return;
  }
  PlayVoices(world, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    audio.Update(world, 1.0f / 60.0f);
    // Taking the mixed samples is inside the timed loop, so its cost is part of each frame.
    benchmark::DoNotOptimize(audio.TakeHeard());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoopbackFrame)->Arg(20)->Arg(64);

}  // namespace
