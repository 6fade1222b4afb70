// A voice's play: when it is handed back, loops, fades, restarts, pauses and follows.
#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "tests/audio/audio_fixture.h"

using namespace clackworks;
using audio_fixture::AudioTest;
using platform::Ref;

namespace {

// The expected time is the delay plus 0.5 s divided by the size of the pitch, with a pitch of 0
// counted as 1. For "DelayComesFirst" that is 0.2 + 0.5 / 0.5 = 1.2 s.
struct HandBackCase {
  const char* name;
  float pitch;
  // Set on the voice after the play has begun, so it changes the speed but not the hand-back: with
  // 3 the clip would last about 0.17 s, yet the voice returns at 0.5 s.
  float callerPitch;
  // Both parts are equal in each case, so the delay has one known value.
  glm::vec2 delay;
  double seconds;  // from the play to the hand-back, for a clip of 0.5 s
};

// gtest finds this by argument lookup and prints the case's name on a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const HandBackCase& c, std::ostream* os) { *os << c.name; }

class HandBack : public AudioTest, public ::testing::WithParamInterface<HandBackCase> {};

// The voice comes back when the sound has ended: after its delay plus the clip's length at the
// source's speed, so a slow sound is not cut short and a fast one does not linger.
TEST_P(HandBack, ComesAfterTheDelayPlusTheClipAtItsSpeed) {
  const HandBackCase& c = GetParam();
  AudioData& sound = Sound(0.5f, [&](AudioData& s) {
    s.pitch = c.pitch;
    s.delay = c.delay;
  });
  Ref<AudioUnit> unit = sound.Play();
  ASSERT_TRUE(unit);
  if (c.callerPitch != 1) unit->SetPitch(c.callerPitch);  // after the start: the hand-back is already set
  EXPECT_EQ(ParentName(*unit), "Playing");
  EXPECT_NEAR(SecondsUntilHandedBack(unit), c.seconds, 0.011);
  EXPECT_FALSE(unit->sceneObject().ActiveSelf());
  EXPECT_EQ(ParentName(*unit), "Idle");
  EXPECT_FALSE(unit->AudioSource()->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Pitches, HandBack,
                         ::testing::Values(HandBackCase{"Pitch1", 1, 1, {0, 0}, 0.5},
                                           HandBackCase{"Pitch2", 2, 1, {0, 0}, 0.25},
                                           HandBackCase{"PitchHalf", 0.5f, 1, {0, 0}, 1.0},
                                           HandBackCase{"NegativePitchCountsItsSize", -2, 1, {0, 0}, 0.25},
                                           HandBackCase{"PitchZeroCountsAsOne", 0, 1, {0, 0}, 0.5},
                                           HandBackCase{"DelayComesFirst", 0.5f, 1, {0.2f, 0.2f}, 1.2},
                                           HandBackCase{"LaterRePitchKeepsTheTime", 1, 3, {0, 0}, 0.5}),
                         [](const ::testing::TestParamInfo<HandBackCase>& param) {
                           // The name becomes part of the test's name, so gtest needs it unique
                           // and made of letters, digits and underscores.
                           return std::string(param.param.name);
                         });

TEST_F(AudioTest, ASoundAtHalfPitchStillSoundsUntilItIsHandedBack) {
  Ref<AudioUnit> unit = Sound(0.5f, [](AudioData& s) { s.pitch = 0.5f; }).Play();
  platform::AudioSystem& audio = world.Get<platform::AudioSystem>();
  world.Step(0.01);
  // Run the sources by hand unless the frame already runs them.
  const bool frameRunsAudio = unit->AudioSource()->Time() > 0;
  if (!frameRunsAudio) audio.Update(world, 0.01f);
  // The step above and these 98 make 99 frames, or 0.99 s of a play that lasts 0.5 / 0.5 = 1 s.
  for (int i = 1; i < 99; ++i) {
    world.Step(0.01);
    if (!frameRunsAudio) audio.Update(world, 0.01f);
  }
  EXPECT_TRUE(InUse(*unit));
  EXPECT_TRUE(unit->IsPlaying()) << "0.99 s into a 1 s play the source still sounds";
  EXPECT_NEAR(SecondsUntilHandedBack(unit), 0.01, 0.011);
}

TEST_F(AudioTest, ALoopPlaysUntilStoppedAndAStopWithoutFadeHandsBackAtOnce) {
  Ref<AudioUnit> unit = Sound(0.2f, [](AudioData& s) { s.loop = true; }).Play();
  // 3 s is 15 times the clip's length, so a hand-back timed from the clip would have come long
  // before.
  world.Seconds(3);
  ASSERT_TRUE(InUse(*unit));
  EXPECT_TRUE(unit->IsPlaying());
  EXPECT_TRUE(unit->AudioSource()->Loop());

  unit->Stop();
  EXPECT_FALSE(InUse(*unit));
  EXPECT_EQ(ParentName(*unit), "Idle");
  EXPECT_FALSE(unit->IsPlaying());
}

TEST_F(AudioTest, AStoppedLoopWithAFadeOutFadesForItsTimeThenIsHandedBack) {
  Ref<AudioUnit> unit = Sound(0.2f, [](AudioData& s) {
                          s.loop = true;
                          // The first number is the fade-in and the second the fade-out, both in
                          // seconds.
                          s.fade = {0, 0.5f};
                        }).Play(0.8f);
  world.Seconds(1);
  EXPECT_FLOAT_EQ(unit->AudioSource()->Volume(), 0.8f);

  unit->Stop();
  EXPECT_TRUE(InUse(*unit));
  EXPECT_TRUE(unit->IsFadingOut());
  float last = 0.8f;
  for (int i = 0; i < 24; ++i) {
    world.Step(0.01);
    const float now = unit->AudioSource()->Volume();
    EXPECT_LT(now, last) << "frame " << i;
    last = now;
  }
  // The fade is linear and starts from the caller's volume: after 24 frames 0.26 s of 0.5 s
  // remain, so the level is 0.8 * 0.26 / 0.5 = 0.416.
  EXPECT_NEAR(last, 0.8f * (0.5f - 0.24f) / 0.5f, 1e-3f);
  EXPECT_NEAR(SecondsUntilHandedBack(unit), 0.26, 0.011);
  EXPECT_EQ(ParentName(*unit), "Idle");
}

TEST_F(AudioTest, AFadeInStartsSilentAndIsFullFromTheFrameThatHasPlayedItsTime) {
  Ref<AudioUnit> unit = Sound(2, [](AudioData& s) {
                          s.loop = true;
                          s.fade = {1, 0};
                        }).Play();
  EXPECT_EQ(unit->AudioSource()->Volume(), 0);
  // Steps of a quarter second are exact in binary: three give 0.75 of the 1 s fade, and the fourth
  // lands on full volume without rounding, which allows the exact comparison below.
  world.Frames(3, 0.25);
  EXPECT_FLOAT_EQ(unit->AudioSource()->Volume(), 0.75f);
  world.Step(0.25);
  EXPECT_EQ(unit->AudioSource()->Volume(), 1);
  world.Step(0.25);
  EXPECT_EQ(unit->AudioSource()->Volume(), 1);
}

// The fade-out is triggered by the seconds left in the clip, not by the time they take to play. At
// half pitch the last 0.25 s would last 0.5 s, yet the fade starts at once because 0.25 is below
// 0.3.
TEST_F(AudioTest, ASoundFadesOutWhenItsFadeTimeOfTheClipRemains) {
  Ref<AudioUnit> unit = Sound(1, [](AudioData& s) { s.fade = {0, 0.3f}; }).Play();
  world.Step(0.01);
  EXPECT_FALSE(unit->IsFadingOut());
  EXPECT_EQ(unit->AudioSource()->Volume(), 1);

  unit->SetPitch(0.5f);                 // the rest of the clip lasts longer than the fade
  unit->AudioSource()->SetTime(0.75f);  // 0.25 s of the clip remain
  world.Step(0.01);
  EXPECT_TRUE(unit->IsFadingOut());
  EXPECT_LT(unit->AudioSource()->Volume(), 1);
  // The fade-out ends it 0.3 s on, before the delayed hand-back at 1 s.
  EXPECT_NEAR(SecondsUntilHandedBack(unit), 0.29, 0.011);
}

TEST_F(AudioTest, PlayingAgainGivesTheVoiceAFreshHandBack) {
  Ref<AudioUnit> unit = Sound(0.5f).Play();
  world.Seconds(0.3, 0.01);
  // The first play's hand-back was due 0.2 s from here. If it were not dropped, it would cut the
  // second play short.
  unit->Play();
  EXPECT_NEAR(SecondsUntilHandedBack(unit), 0.5, 0.011);
}

TEST_F(AudioTest, PauseHoldsTheSourceAndResumeGoesOn) {
  Ref<AudioUnit> unit = Sound(1, [](AudioData& s) { s.loop = true; }).Play();
  unit->SetIsPaused(true);
  EXPECT_TRUE(unit->IsPaused());
  EXPECT_TRUE(unit->AudioSource()->IsPaused());
  EXPECT_FALSE(unit->IsPlaying());
  // Setting the same state twice must not stack up: the single resume below is enough to go on.
  unit->SetIsPaused(true);  // no change
  unit->SetIsPaused(false);
  EXPECT_TRUE(unit->IsPlaying());
}

TEST_F(AudioTest, AVoiceFollowsItsTargetUntilItIsHandedBack) {
  platform::SceneObject* mover = world.Create("mover");
  Ref<AudioUnit> unit = Sound(0.5f).Play({1, 2, 3});
  EXPECT_EQ(unit->Position(), glm::vec3(1, 2, 3));
  unit->SetTarget(&mover->transform());
  mover->transform().SetPosition({4, 5, 6});
  // The voice takes over the target's position during a frame, not when the target is set or
  // moved.
  world.Step(0.01);
  EXPECT_EQ(unit->Position(), glm::vec3(4, 5, 6));

  SecondsUntilHandedBack(unit);
  // The target is dropped on the hand-back, so the next sound on this pooled voice does not follow
  // the old mover.
  EXPECT_FALSE(unit->Target());
}

}  // namespace
