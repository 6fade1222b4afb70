// The master limiter: quiet mixes pass untouched, a sum of loud sources is turned down to the
// ceiling before it is heard (the loopback's peak stays below it), and the gain comes back
// once the loud moment is over.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/master_limiter.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "tests/audio/audio_fixture.h"

using namespace clackworks;
using audio_fixture::AudioTest;

namespace {

class LimiterTest : public AudioTest {
 protected:
  LimiterTest() {
    limiter = world.Create("Limiter")->AddComponent<MasterLimiter>([&](MasterLimiter& l) {
      l.mixer = mixer;
      l.ceilingDecibels = -4;
      l.releaseDecibelsPerSecond = 30;
    });
  }
  // `count` voices of a 0.5-peak sine at full volume, all starting now.
  void PlayTogether(int count, float seconds) {
    AudioData& sound = Sound(seconds);
    for (int i = 0; i < count; ++i) sound.Play(1.0f);
  }
  MasterLimiter* limiter = nullptr;
};

TEST_F(LimiterTest, AQuietMixIsLeftAlone) {
  PlayTogether(1, 0.3f);  // 0.5 peak: -6 dBFS
  world.Frames(3);
  EXPECT_NEAR(limiter->PeakBound(), 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(limiter->GainDecibels(), 0);
  EXPECT_FLOAT_EQ(mixer->Master()->VolumeDecibels(), 0);
}

TEST_F(LimiterTest, LoudSourcesTogetherAreTurnedDownToTheCeilingAndNeverClip) {
  platform::AudioSystem& audio = world.Get<platform::AudioSystem>();
  if (!audio.OpenLoopback(audio_fixture::kRate, 1)) GTEST_SKIP() << "no loopback output here";
  PlayTogether(4, 0.3f);  // four 0.5 sines in phase: 2.0, +6 dBFS unlimited
  world.Frames(1);
  EXPECT_NEAR(limiter->GainDecibels(), -4 - 20 * std::log10(2.0f), 0.1f);
  world.Seconds(0.25);
  float peak = 0;
  for (float s : audio.TakeHeard()) peak = std::max(peak, std::abs(s));
  EXPECT_GT(peak, 0.5f) << "still heard";
  EXPECT_LE(20 * std::log10(peak), -4 + 0.1f);
}

TEST_F(LimiterTest, TheGainComesBackAtTheReleaseRateOnceTheSoundsEnd) {
  PlayTogether(4, 0.1f);
  world.Frames(1);
  const float limited = limiter->GainDecibels();
  ASSERT_LT(limited, -9);
  world.Seconds(0.15);  // over: nothing plays any more
  const float rising = limiter->GainDecibels();
  EXPECT_GT(rising, limited);
  EXPECT_LT(rising, 0) << "it comes back gently, not at once";
  world.Seconds(0.5);
  EXPECT_FLOAT_EQ(limiter->GainDecibels(), 0);
}

}  // namespace
