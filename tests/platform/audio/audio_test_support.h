#pragma once
// Shared pieces of the audio tests: tone clips, a source on a fresh object, frames stepped
// through the audio system alone (so the tests hold whether or not the world's frame also
// runs it), and measurements of what the loopback heard.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/synth.h"
#include "tests/support/headless_world.h"

namespace audio_testing {

inline constexpr int kClipRate = 44100;
inline constexpr int kOutputRate = 48000;
inline constexpr double kFrame = 1.0 / 60.0;

// A mono sine of `seconds` at `hz`, amplitude 0.5, optionally after `silenceBefore` seconds.
inline platform::AudioClipRef ToneClip(float seconds, float hz = 440, float silenceBefore = 0) {
  platform::synth::Samples samples;
  platform::synth::AppendSilence(samples, silenceBefore, kClipRate);
  auto tone = platform::synth::Tone(platform::synth::Wave::Sine, seconds, hz, kClipRate);
  platform::synth::Scale(tone, 0.5f);
  platform::synth::MixInto(samples, tone, 1, samples.size());
  return platform::synth::ToClip("tone", samples, kClipRate);
}

inline platform::AudioSource* AddSource(platform::World& world, platform::AudioClipRef clip,
                                        bool loop = false) {
  return world.Create("source")->AddComponent<platform::AudioSource>([&](platform::AudioSource& s) {
    s.SetClip(std::move(clip));
    s.SetLoop(loop);
  });
}

inline double Rms(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  to = std::min(to, samples.size());
  if (from >= to) return 0;
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

// Index of the first / one past the last sample louder than `threshold`; -1 when none is.
inline long FirstAudible(const std::vector<float>& samples, float threshold = 1e-3f) {
  for (std::size_t i = 0; i < samples.size(); ++i)
    if (std::abs(samples[i]) > threshold) return static_cast<long>(i);
  return -1;
}
inline long EndOfSound(const std::vector<float>& samples, float threshold = 1e-3f) {
  for (std::size_t i = samples.size(); i-- > 0;)
    if (std::abs(samples[i]) > threshold) return static_cast<long>(i + 1);
  return -1;
}

// A world with its audio system; Frames steps only the audio, with the unscaled frame time.
class AudioWorld : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;
  platform::AudioSystem& audio = world.Get<platform::AudioSystem>();

  void Frames(int count, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) audio.Update(world, static_cast<float>(seconds));
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
};

// The same, hearing through a mono loopback; skipped where OpenAL Soft cannot render to memory.
class HeardWorld : public AudioWorld {
 protected:
  void SetUp() override {
    if (!audio.OpenLoopback(kOutputRate, 1))
      GTEST_SKIP() << "OpenAL Soft loopback rendering is not available";
  }
  // Steps `seconds` of frames and returns what was heard during them.
  std::vector<float> Listen(double seconds) {
    audio.TakeHeard();
    Seconds(seconds);
    return audio.TakeHeard();
  }
};

}  // namespace audio_testing
