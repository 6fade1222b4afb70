// Playback logic of sources, with no sound output: where a source is in its clip and when it
// starts and stops.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/audio_source.h"
#include "tests/platform/audio/audio_test_support.h"

using namespace platform;
using namespace audio_testing;

namespace {

using SourcePlayback = AudioWorld;

// The name becomes the test's suffix. A clip of 1 s lasts 1 / |pitch| seconds, so 2 and -2 both
// give 0.5 and 0.5 gives 2.
struct PitchCase {
  const char* name;
  float pitch;
  double playsFor;  // seconds of a 1 s clip
};

// AudioWorld already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class PitchedPlayback : public AudioWorld, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchedPlayback, AdvancesByFrameTimeTimesPitchAndStopsAtTheEnd) {
  const PitchCase c = GetParam();
  AudioSource* source = AddSource(world, ToneClip(1.0f));
  source->SetPitch(c.pitch);
  source->Play();

  Frames(6);  // 0.1 s
  // The absolute value means a negative pitch moves forward at its magnitude: at -2, 0.1 s leads
  // to sample 8820, the same as at 2.
  EXPECT_NEAR(source->TimeSamples(), 0.1 * std::abs(c.pitch) * kClipRate, 1.0);
  // Stops two frames short of the end, so that the next three frames cross it. At pitch 2 the clip
  // takes 30 frames: 6 have run, 22 run here, and the last 3 reach frame 31. The margin keeps
  // rounding of the frame time from deciding the result.
  Seconds(c.playsFor - 0.1 - 2 * kFrame);
  EXPECT_TRUE(source->IsPlaying()) << "stopped early";
  Frames(3);
  EXPECT_FALSE(source->IsPlaying()) << "never stopped";
  EXPECT_EQ(source->TimeSamples(), 0) << "a finished source rewinds";
}

// GoogleTest allows only letters, digits and underscores in these names, which is why the cases
// are spelled out instead of printed as numbers such as -2.
INSTANTIATE_TEST_SUITE_P(Pitches, PitchedPlayback,
                         ::testing::Values(PitchCase{"One", 1, 1.0}, PitchCase{"Two", 2, 0.5},
                                           PitchCase{"Half", 0.5f, 2.0}, PitchCase{"MinusTwo", -2, 0.5}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SourcePlayback, PitchZeroHoldsThePositionWhilePlaying) {
  AudioSource* source = AddSource(world, ToneClip(1.0f));
  source->Play();
  Frames(6);
  const int at = source->TimeSamples();
  source->SetPitch(0);
  // Three times the clip's length passes, so a source that measured its end by elapsed time
  // instead of position would have stopped.
  Seconds(3);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->TimeSamples(), at);
}

TEST_F(SourcePlayback, PausedSourceHoldsItsPlaceAndResumesFromIt) {
  AudioSource* source = AddSource(world, ToneClip(1.0f));
  source->Play();
  Frames(12);
  source->Pause();
  const int at = source->TimeSamples();
  Seconds(2);  // longer than the clip: a paused source must not run out either
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  EXPECT_EQ(source->TimeSamples(), at);

  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  Frames(6);
  EXPECT_NEAR(source->TimeSamples(), at + 0.1 * kClipRate, 1.0);
}

TEST_F(SourcePlayback, LoopingSourceWrapsAndKeepsPlaying) {
  AudioSource* source = AddSource(world, ToneClip(1.0f), /*loop=*/true);
  source->Play();
  // The 135 frames carry the source through the clip twice and leave 0.25 s of the third pass. The
  // position keeps the remainder at a wrap instead of restarting from zero.
  Seconds(2.25);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.25, 1e-3);
}

TEST_F(SourcePlayback, DelayedPlayWaitsThenStartsWithTheRestOfTheFrame) {
  AudioSource* source = AddSource(world, ToneClip(1.0f));
  source->PlayDelayed(0.25f);
  Frames(15);  // 0.25 s exactly, up to rounding: not yet
  EXPECT_TRUE(source->IsPlaying()) << "a waiting source counts as playing";
  // Fifteen float frame times may sum to a hair over 0.25 s, so one sample of progress is
  // tolerated.
  EXPECT_LE(source->TimeSamples(), 1);
  Frames(1);  // 0.2667 s: the start came 1/60 - 0.25 s into this frame
  // Only the time left after the delay moves the position: (16/60 - 0.25) s at 44100 Hz is 735
  // samples.
  EXPECT_NEAR(source->TimeSamples(), (16 * kFrame - 0.25) * kClipRate, 1.0);
}

TEST_F(SourcePlayback, PositionWrittenBeforePlayIsWhereItStarts) {
  AudioSource* source = AddSource(world, ToneClip(1.0f));
  source->SetTimeSamples(22050);
  source->Play();
  Frames(6);
  // Play keeps a position written while stopped: 22050 plus 0.1 s of 4410 samples gives 26460.
  EXPECT_NEAR(source->TimeSamples(), 22050 + 0.1 * kClipRate, 1.0);

  source->SetTimeSamples(10'000'000);  // limited to the clip
  // The clip has 44100 samples, so 44099 is the last valid index. The limit applies inside the
  // setter, as no frame runs before the check.
  EXPECT_EQ(source->TimeSamples(), kClipRate - 1);
  source->SetTime(-1);
  EXPECT_EQ(source->TimeSamples(), 0);

  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->TimeSamples(), 0);
}

TEST_F(SourcePlayback, PlayWhilePlayingStartsOver) {
  AudioSource* source = AddSource(world, ToneClip(1.0f));
  source->Play();
  Frames(30);
  // Half a second in, at about sample 22050, a second Play restarts the clip at once; the position
  // reads 0 before another frame has run.
  source->Play();
  EXPECT_EQ(source->TimeSamples(), 0);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SourcePlayback, NewClipStopsAndRewinds) {
  AudioSource* source = AddSource(world, ToneClip(1.0f));
  source->Play();
  Frames(6);
  // The switch takes effect within the call, without waiting for an Update. Code that changes the
  // clip of a playing source has to call Play again.
  source->SetClip(ToneClip(2.0f));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->TimeSamples(), 0);
}

TEST_F(SourcePlayback, PlaysOnlyWhileEnabledOnAnActiveObject) {
  AudioSource* source = AddSource(world, ToneClip(1.0f));
  source->Play();
  Frames(6);
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying()) << "disabling stops";
  // Play on a disabled source is dropped, and the frames that follow do not start it.
  source->Play();
  Frames(6);
  EXPECT_FALSE(source->IsPlaying()) << "a disabled source does not play";

  source->SetEnabled(true);
  source->Play();
  source->sceneObject().SetActive(false);
  EXPECT_FALSE(source->IsPlaying()) << "deactivating the object stops";
  // The system's list holds sources on active objects, so deactivation takes the source out of it.
  EXPECT_TRUE(audio.Sources().empty());

  // Set while the object is inactive, so nothing starts here; it is the activation on the next
  // line that starts playback, without a Play call or a frame.
  source->SetPlayOnAwake(true);
  source->sceneObject().SetActive(true);
  EXPECT_TRUE(source->IsPlaying()) << "play on awake starts it when it comes back";
}

TEST_F(SourcePlayback, NothingToPlayWithoutAClip) {
  AudioSource* source = AddSource(world, nullptr);
  source->Play();
  // Without a clip there is no valid range, so the written position is not kept and reads back as
  // 0.
  source->SetTimeSamples(100);
  Frames(3);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->TimeSamples(), 0);
  EXPECT_EQ(source->Time(), 0);
}

TEST_F(SourcePlayback, CopyTakesTheAuthoredValuesButDoesNotPlay) {
  AudioMixer mixer;
  AudioSource* source = AddSource(world, ToneClip(1.0f), /*loop=*/true);
  source->SetVolume(0.25f);
  source->SetPitch(1.5f);
  source->SetSpatialBlend(0.5f);
  source->SetOutputAudioMixerGroup(mixer.Group("Music"));
  source->Play();
  Frames(6);

  // The source is copied in mid-playback so that the two kinds of state can be told apart:
  // settings carry over, while the playing flag and the position start fresh. Clip and mixer group
  // are shared, as the checks compare the same pointers.
  SceneObject* copy = world.Instantiate(source->sceneObject());
  auto* twin = copy->GetComponent<AudioSource>();
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->Clip(), source->Clip());
  EXPECT_TRUE(twin->Loop());
  EXPECT_EQ(twin->Volume(), 0.25f);
  EXPECT_EQ(twin->Pitch(), 1.5f);
  EXPECT_EQ(twin->SpatialBlend(), 0.5f);
  EXPECT_EQ(twin->OutputAudioMixerGroup(), mixer.Group("Music"));
  EXPECT_FALSE(twin->IsPlaying());
  EXPECT_EQ(twin->TimeSamples(), 0);
  // The copy is listed although it is not playing, so membership of this list does not mean that a
  // source is audible.
  EXPECT_EQ(audio.Sources().size(), 2u);
}

TEST_F(SourcePlayback, VolumeAndPitchReadBackWhatWasWritten) {
  AudioSource* source = AddSource(world, ToneClip(1.0f));
  // Neither value is clamped on writing: a volume above 1 and a small negative pitch read back
  // exactly.
  source->SetVolume(2);
  source->SetPitch(-0.05f);
  EXPECT_EQ(source->Volume(), 2);
  EXPECT_EQ(source->Pitch(), -0.05f);
  // NaN is ignored and the earlier volume stays. A stored NaN would compare unequal even to itself
  // and spread through any gain computed from it.
  source->SetVolume(NAN);
  EXPECT_EQ(source->Volume(), 2);
}

}  // namespace
