// The manager's voices: taken last-in-first-out from the pool, parked under "Idle", kept up to
// the pool's maximum, kept once when given back twice, and made per play without pooling.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/log.h"
#include "tests/audio/audio_fixture.h"

using namespace clackworks;
using audio_fixture::AudioTest;
using platform::Ref;

namespace {

// Follows one voice through take, release and take again. Being active and its parent change
// together, and the same voice must come back.
TEST_F(AudioTest, TakenVoicesHangActiveUnderPlayingAndIdleOnesInactiveUnderIdle) {
  AudioManager& manager = Manager();
  EXPECT_EQ(world.FindObjectsOfType<AudioUnit>(true).size(), 0u) << "no voice is made ahead of use";
  Ref<AudioUnit> unit = manager.GetAudioUnit();
  ASSERT_TRUE(unit);
  EXPECT_TRUE(unit->sceneObject().ActiveInHierarchy());
  EXPECT_EQ(ParentName(*unit), "Playing");

  manager.ReleaseAudioUnit(unit);
  EXPECT_FALSE(unit->sceneObject().ActiveSelf());
  EXPECT_EQ(ParentName(*unit), "Idle");
  EXPECT_EQ(manager.IdleCount(), 1);
  EXPECT_EQ(manager.GetAudioUnit(), unit) << "an idle voice is reused";
}

TEST_F(AudioTest, ThePoolKeepsAtMostItsMaximumAndGivesBackTheLastKeptFirst) {
  AudioManager& manager = Manager();
  std::vector<Ref<AudioUnit>> units;
  for (int i = 0; i < 25; ++i) units.push_back(manager.GetAudioUnit());
  for (const auto& unit : units) manager.ReleaseAudioUnit(unit);
  // The frame passes before the Refs are counted, so that voices turned away by the full idle list
  // are destroyed by then.
  world.Step(0.01);

  EXPECT_EQ(manager.IdleCount(), 20);
  EXPECT_EQ(manager.transform().Find("Idle")->ChildCount(), 20);
  int destroyed = 0;
  // A Ref reads false once its voice is destroyed, so this counts the losses: 25 given back minus
  // 20 kept leaves 5.
  for (const auto& unit : units) destroyed += unit ? 0 : 1;
  EXPECT_EQ(destroyed, 5);
  for (int i = 20; i < 25; ++i)
    EXPECT_FALSE(units[static_cast<std::size_t>(i)]) << "voice " << i << " found the idle list full";

  // Index 19 was the twentieth release and the last one to find room, so it lies on top of the
  // idle list, with 18 under it.
  EXPECT_EQ(manager.GetAudioUnit(), units[19]);
  EXPECT_EQ(manager.GetAudioUnit(), units[18]);
}

// If the second release were stored too, the next two takes would hand the same voice to two
// users.
TEST_F(AudioTest, AVoiceGivenBackTwiceIsKeptOnce) {
  AudioManager& manager = Manager();
  Ref<AudioUnit> unit = manager.GetAudioUnit();
  manager.ReleaseAudioUnit(unit);
  manager.ReleaseAudioUnit(unit);
  EXPECT_EQ(manager.IdleCount(), 1);
  Ref<AudioUnit> first = manager.GetAudioUnit();
  Ref<AudioUnit> second = manager.GetAudioUnit();
  EXPECT_EQ(first, unit);
  EXPECT_NE(second, unit);
}

TEST_F(AudioTest, StoppingAVoiceThatHasFinishedChangesNothing) {
  AudioData& plain = Sound(0.1f);
  // The fading sound is tried as well because its Stop normally starts a fade-out, which must not
  // happen on a voice that is already idle.
  AudioData& fading = Sound(0.1f, [](AudioData& s) { s.fade = {0, 0.05f}; });
  for (AudioData* sound : {&plain, &fading}) {
    Ref<AudioUnit> unit = sound->Play();
    SecondsUntilHandedBack(unit);
    ASSERT_FALSE(InUse(*unit));
    const int idle = Manager().IdleCount();
    unit->Stop();
    EXPECT_EQ(Manager().IdleCount(), idle);
    EXPECT_FALSE(unit->IsFadingOut());

    // Its next play is a whole one.
    Ref<AudioUnit> again = sound->Play();
    EXPECT_EQ(again, unit);
    // A leftover stop or fade from the earlier call would end this play before its 0.1 s. The
    // tolerance is just over 0.01 s.
    EXPECT_NEAR(SecondsUntilHandedBack(again), 0.1, 0.011);
  }
}

TEST_F(AudioTest, IdleVoicesDestroyedFromOutsideAreSkipped) {
  AudioManager& manager = Manager();
  Ref<AudioUnit> a = manager.GetAudioUnit();
  Ref<AudioUnit> b = manager.GetAudioUnit();
  manager.ReleaseAudioUnit(a);
  manager.ReleaseAudioUnit(b);
  // b was released last and would be the next one taken. Destroying it at once leaves a dead entry
  // on top, which the take must pass over to reach a.
  platform::DestroyImmediate(b->sceneObject());
  EXPECT_EQ(manager.GetAudioUnit(), a);
  Ref<AudioUnit> fresh = manager.GetAudioUnit();
  EXPECT_TRUE(fresh);
  EXPECT_NE(fresh, a);
}

// The areas only decide the parent. Without them a voice still returns to the pool and counts as
// idle, though it stays at the root.
TEST_F(AudioTest, WithoutTheAreasVoicesHangAtTheSceneRoot) {
  setup.withAreas = false;
  Ref<AudioUnit> unit = Sound(0.1f).Play();
  ASSERT_TRUE(unit);
  EXPECT_EQ(ParentName(*unit), "");
  SecondsUntilHandedBack(unit);
  EXPECT_FALSE(InUse(*unit));
  EXPECT_EQ(ParentName(*unit), "");
  EXPECT_EQ(Manager().IdleCount(), 1);
}

TEST_F(AudioTest, WithoutPoolingEachPlayMakesAVoiceAtTheRootAndEachFinishDestroysIt) {
  setup.enablePooling = false;
  AudioData& sound = Sound(0.1f);
  Ref<AudioUnit> a = sound.Play();
  Ref<AudioUnit> b = sound.Play();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(ParentName(*a), "");
  // Longer than the 0.1 s clip, so both voices have finished. No idle list holds them, and the
  // search finds none left.
  world.Seconds(0.2, 0.01);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(world.FindObjectsOfType<AudioUnit>(true).size(), 0u);
}

TEST_F(AudioTest, ManyVoicesPlayAtOnce) {
  AudioData& sound = Sound(1);
  std::vector<Ref<AudioUnit>> units;
  // More voices than the idle maximum of 20: the maximum bounds what is kept afterwards, not how
  // many may play at once. Of the 30, 10 are dropped at the end.
  for (int i = 0; i < 30; ++i) units.push_back(sound.Play());
  EXPECT_EQ(Manager().transform().Find("Playing")->ChildCount(), 30);
  world.Seconds(1.1, 0.01);
  EXPECT_EQ(Manager().IdleCount(), 20);
  EXPECT_EQ(Manager().transform().Find("Playing")->ChildCount(), 0);
}

TEST_F(AudioTest, AMaximumBelowOneIsReportedAndOneIdleVoiceIsKept) {
  setup.poolSizeMax = 0;
  // The capture has to stand before Manager() is called, because the error is logged while the
  // manager is made.
  platform::ScopedLogCapture log;
  AudioManager& manager = Manager();
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
  Ref<AudioUnit> a = manager.GetAudioUnit();
  Ref<AudioUnit> b = manager.GetAudioUnit();
  manager.ReleaseAudioUnit(a);
  manager.ReleaseAudioUnit(b);
  world.Step(0.01);
  EXPECT_EQ(manager.IdleCount(), 1);
  // a was released first and took the single place, so b is the one destroyed.
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
}

}  // namespace
