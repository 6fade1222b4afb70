// The volume settings as heard through the loopback device: each setting lowers its own group
// by the decibels it maps to, and nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/audio_system.h"
#include "tests/audio/audio_fixture.h"

using namespace clackworks;
using audio_fixture::AudioTest;

namespace {

constexpr int kOutputRate = 48000;
constexpr int kSettle = kOutputRate / 20;  // 50 ms for the output to glide to a new gain

double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

class Heard : public AudioTest {
 protected:
  platform::AudioSystem& audio = world.Get<platform::AudioSystem>();

  void SetUp() override {
    if (!audio.OpenLoopback(kOutputRate, 1))
      GTEST_SKIP() << "OpenAL Soft loopback rendering is not available";
  }
  // The level heard over the next quarter second, after the output has settled.
  double Level() {
    audio.RenderLoopback(kSettle);
    return Rms(audio.RenderLoopback(kOutputRate / 4));
  }
};

TEST_F(Heard, TheSoundEffectVolumeLowersTheEffectsByItsDecibels) {
  Sound(1, [](AudioData& s) { s.loop = true; }).Play();
  Manager().SetSfxVolume(1);
  const double full = Level();
  ASSERT_GT(full, 0.1);

  Manager().SetMusicVolume(0);
  EXPECT_NEAR(Level() / full, 1.0, 0.03) << "the music volume leaves effects alone";

  Manager().SetSfxVolume(0.5f);
  EXPECT_NEAR(Level() / full, std::pow(10.0, -35.0 / 20), 0.03 * std::pow(10.0, -35.0 / 20));
  Manager().SetSfxVolume(0);
  EXPECT_NEAR(Level() / full, std::pow(10.0, -70.0 / 20), 0.05 * std::pow(10.0, -70.0 / 20));
}

}  // namespace
