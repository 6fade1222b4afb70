// Choosing the output: silence by default, one warning when there is no device, and the same
// playback with or without sound.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "tests/platform/audio/audio_test_support.h"

using namespace platform;
using namespace audio_testing;

namespace {

using AudioOutput = AudioWorld;

TEST_F(AudioOutput, StartsSilentAndSaysNothing) {
  ScopedLogCapture log;
  AudioSource* source = AddSource(world, ToneClip(0.5f));
  source->Play();
  // One second is 60 frames, twice the length of the clip, so the source has had ample time to run
  // out without a device.
  Seconds(1);
  EXPECT_EQ(audio.CurrentOutput(), AudioSystem::Output::Silent);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(source->IsPlaying()) << "silent playback still runs to the end";
}

TEST_F(AudioOutput, MissingDeviceWarnsOnceAndPlaybackGoesOn) {
  ScopedLogCapture log;
  AudioSource* source = AddSource(world, ToneClip(1.0f));
  source->Play();
  EXPECT_FALSE(audio.OpenDevice("clackworks: no such device"));
  EXPECT_FALSE(audio.OpenDevice("clackworks: no such device"));
  // Two of the failed opens come before the first frame and the third in mid-playback. The single
  // log line expected below shows that neither a repeated call nor the passing of frames brings
  // the warning back.
  Frames(30);
  EXPECT_FALSE(audio.OpenDevice("clackworks: no such device"));
  Frames(30);

  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_NE(log.Lines().front().message.find("running silent"), std::string::npos);
  EXPECT_EQ(audio.CurrentOutput(), AudioSystem::Output::Silent);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioOutputs, PlaybackIsTheSameHeardOrNot) {
  testing_support::HeadlessWorld silentWorld;
  testing_support::HeadlessWorld heardWorld;
  auto& silent = silentWorld.Get<AudioSystem>();
  auto& heard = heardWorld.Get<AudioSystem>();
  if (!heard.OpenLoopback(kOutputRate, 1)) GTEST_SKIP() << "OpenAL Soft loopback rendering is not available";

  // Both sources share one clip of 0.4 s, which at pitch 1.3 takes about 0.31 s a pass. The 120
  // frames add up to 1.8 s, so the run covers the delay, several wraps, the pause and, around
  // frame 75, the end after looping is switched off.
  const AudioClipRef clip = ToneClip(0.4f);
  AudioSource* a = AddSource(silentWorld, clip, true);
  AudioSource* b = AddSource(heardWorld, clip, true);
  for (AudioSource* s : {a, b}) {
    s->SetPitch(1.3f);
    s->PlayDelayed(0.07f);
  }
  for (int frame = 0; frame < 120; ++frame) {
    if (frame == 40)
      for (AudioSource* s : {a, b}) s->Pause();
    if (frame == 50)
      for (AudioSource* s : {a, b}) s->UnPause();
    if (frame == 70)
      for (AudioSource* s : {a, b}) s->SetLoop(false);
    // Uneven steps show that position follows the time passed to Update rather than a fixed frame
    // length.
    const float dt = frame % 3 == 0 ? 0.02f : 0.0125f;
    silent.Update(silentWorld, dt);
    heard.Update(heardWorld, dt);
    ASSERT_EQ(a->TimeSamples(), b->TimeSamples()) << "frame " << frame;
    ASSERT_EQ(a->IsPlaying(), b->IsPlaying()) << "frame " << frame;
  }
}

}  // namespace
