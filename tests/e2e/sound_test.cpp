// What the game sounds like, heard through the loopback output: the music from the start, and
// the clacks of a toy on a hanger standing out above it.
#include "tests/e2e/game_scene_fixture.h"

#include <cmath>

#include "platform/audio/audio_system.h"

namespace {

float Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / double(samples.size())));
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(Sound, TheGameIsHeardMusicAndClacksWithoutClipping) {
  e2e::GameScene game;
  platform::AudioSystem& audio = game.Get<platform::AudioSystem>();
  if (!audio.OpenLoopback(44100, 2)) GTEST_SKIP() << "no loopback output here";
  game.Seconds(4);
  const std::vector<float> heard = audio.TakeHeard();
  ASSERT_GT(heard.size(), 44100u * 2 * 3);
  EXPECT_GT(Rms(heard), 0.003f) << "the game is silent";
  EXPECT_LT(Peak(heard), 1.0f) << "the mix clips";

  // The starter toy clacks about once a second: short loud moments well above the mean level.
  EXPECT_GT(Peak(heard), 4 * Rms(heard));
}

}  // namespace
