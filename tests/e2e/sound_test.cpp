// What the game sounds like, heard through the loopback output: the music from the start, the
// clacks of a toy on a hanger standing out above it, and a busy board that stays pleasant and
// never clips.
#include "tests/e2e/game_scene_fixture.h"

#include <cmath>
#include <cstdio>

#include "platform/audio/audio_system.h"
#include "tests/support/spectrum.h"

namespace {

using testing_support::Decibels;
using testing_support::PeakOf;
using testing_support::RmsOf;

constexpr int kRate = 44100;

TEST(Sound, TheGameIsHeardMusicAndClacksWithoutClipping) {
  e2e::GameScene game;
  platform::AudioSystem& audio = game.Get<platform::AudioSystem>();
  if (!audio.OpenLoopback(kRate, 2)) GTEST_SKIP() << "no loopback output here";
  game.Seconds(4);
  const std::vector<float> heard = audio.TakeHeard();
  ASSERT_GT(heard.size(), 44100u * 2 * 3);
  EXPECT_GT(RmsOf(heard), 0.003) << "the game is silent";
  EXPECT_LT(PeakOf(heard), 1.0) << "the mix clips";

  // The starter toy clacks about once a second: short loud moments well above the mean level.
  EXPECT_GT(PeakOf(heard), 4 * RmsOf(heard));
}

// Every open hanger holds a toy and every row runs at the speed-up's pace.
class BusyBoard : public e2e::GameScene {
 public:
  void FillOpenHangers() {
    int level = 0;
    for (clackworks::LatoHanger* hanger : OpenHangers()) {
      hanger->Lato->SetLevel(level++ % 12);
      hanger->Lato->sceneObject().SetActive(true);
    }
  }
  void KeepSpedUp(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (Game().latoHangerGroupList.front()->accTimer < 1) Game().SpeedUp();
      Frames(1);
    }
  }
};

TEST(Sound, EveryHangerFullAndSpedUpStaysCalmAndBelowClipping) {
  BusyBoard game;
  platform::AudioSystem& audio = game.Get<platform::AudioSystem>();
  if (!audio.OpenLoopback(kRate, 2)) GTEST_SKIP() << "no loopback output here";
  for (clackworks::LockArea* lock : game.FindObjectsOfType<clackworks::LockArea>())
    lock->UnlockLatoHangerGroup();
  game.FillOpenHangers();
  game.KeepSpedUp(3);  // the unlock jingles are over; the rows are at full speed
  audio.TakeHeard();
  game.KeepSpedUp(10);
  const std::vector<float> heard = audio.TakeHeard();
  ASSERT_GE(heard.size(), std::size_t{kRate} * 2 * 10);

  const double band = testing_support::BandShare(testing_support::MonoOf(heard, 2), kRate, 2000, 4000);
  std::printf("full board, sped up, 10 s: RMS %.1f dBFS, peak %.1f dBFS, %.1f %% of the energy in 2-4 kHz\n",
              Decibels(RmsOf(heard)), Decibels(PeakOf(heard)), 100 * band);
  EXPECT_LE(Decibels(RmsOf(heard)), -16);
  EXPECT_LE(Decibels(PeakOf(heard)), -3);
  EXPECT_GT(Decibels(RmsOf(heard)), -40) << "still clearly heard";
  EXPECT_LE(band, 0.30) << "harsh: too much of the energy in 2-4 kHz";
}

TEST(Sound, UnlockingTwoRowsOverAFullBoardDoesNotClip) {
  BusyBoard game;
  platform::AudioSystem& audio = game.Get<platform::AudioSystem>();
  if (!audio.OpenLoopback(kRate, 2)) GTEST_SKIP() << "no loopback output here";
  game.FillOpenHangers();
  game.KeepSpedUp(2);
  audio.TakeHeard();
  for (clackworks::LockArea* lock : game.FindObjectsOfType<clackworks::LockArea>())
    lock->UnlockLatoHangerGroup();
  game.FillOpenHangers();
  game.KeepSpedUp(3);
  const double peak = Decibels(PeakOf(audio.TakeHeard()));
  std::printf("two unlocks over a full board: peak %.1f dBFS\n", peak);
  EXPECT_LE(peak, -1);
}

}  // namespace
