// What actually sounds, rendered through the loopback device: levels, mixer groups, pitch,
// pauses, delays and ends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "tests/platform/audio/audio_test_support.h"

using namespace platform;
using namespace audio_testing;

namespace {

// Passed to Rms as the number of samples to skip, so the glide does not blur the measured level.
constexpr std::size_t kSettle = kOutputRate / 50;  // 20 ms for OpenAL to glide to a new gain

// Each case is one change applied between two measurements of the same playing source.
struct LevelCase {
  std::string name;
  std::function<void(World&, AudioSource&, AudioMixer&)> change;
  double ratio;  // heard RMS after the change over before it
};

class HeardLevel : public HeardWorld, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(HeardLevel, ScalesTheHeardLevel) {
  const LevelCase& c = GetParam();
  AudioMixer mixer;
  // The two listens of 0.5 s use up the whole 1 s clip, so it loops to keep sounding throughout.
  AudioSource* source = AddSource(world, ToneClip(1.0f), /*loop=*/true);
  source->SetOutputAudioMixerGroup(mixer.Group("SoundFX"));
  source->Play();
  const double before = Rms(Listen(0.5), kSettle);
  // Guards the division below, and keeps a source that never sounded from passing the silent
  // cases.
  ASSERT_GT(before, 0.1);

  c.change(world, *source, mixer);
  const double after = Rms(Listen(0.5), kSettle);
  // A tolerance relative to a ratio of zero would have no width, so silence gets an absolute
  // limit.
  if (c.ratio == 0) {
    EXPECT_LT(after, 1e-6);
  } else {
    // The margin is 3 % of the ratio: for 0.5 the result may lie between 0.485 and 0.515.
    EXPECT_NEAR(after / before, c.ratio, c.ratio * 0.03);
  }
}

// Decibel cases expect 10^(dB / 20): -6 gives 0.501, -20 gives 0.1 and -70 gives 3.162e-4. At -80
// the formula would still give 1e-4, but the mixer cuts to silence there, so that case expects 0.
INSTANTIATE_TEST_SUITE_P(
    Changes, HeardLevel,
    ::testing::Values(
        LevelCase{"Volume05", [](World&, AudioSource& s, AudioMixer&) { s.SetVolume(0.5f); }, 0.5},
        LevelCase{"VolumeAboveOneIsFull", [](World&, AudioSource& s, AudioMixer&) { s.SetVolume(3); }, 1.0},
        LevelCase{"Mute", [](World&, AudioSource& s, AudioMixer&) { s.SetMute(true); }, 0.0},
        LevelCase{"GroupMinus6dB",
                  [](World&, AudioSource&, AudioMixer& m) { m.SetFloat("Sound FX Volume", -6); }, 0.501},
        // -70 dB is still heard, 70 dB down: well below a thousandth of the level.
        LevelCase{"GroupMinus70dB",
                  [](World&, AudioSource&, AudioMixer& m) { m.SetFloat("Sound FX Volume", -70); }, 3.162e-4},
        LevelCase{"GroupMinus80dBIsSilent",
                  [](World&, AudioSource&, AudioMixer& m) { m.SetFloat("Sound FX Volume", -80); }, 0.0},
        LevelCase{"OtherGroupDoesNotMatter",
                  [](World&, AudioSource&, AudioMixer& m) { m.SetFloat("Music Volume", -80); }, 1.0},
        LevelCase{"MasterScalesItsChildren",
                  [](World&, AudioSource&, AudioMixer& m) { m.Master()->SetVolumeDecibels(-20); }, 0.1},
        LevelCase{"ListenerVolume",
                  [](World& w, AudioSource&, AudioMixer&) {
                    w.Create("ears")->AddComponent<AudioListener>(
                        [](AudioListener& l) { l.SetVolume(0.5f); });
                  },
                  0.5},
        LevelCase{"PositionalSourceFarAway",
                  [](World&, AudioSource& s, AudioMixer&) {
                    // Distance only counts with the blend at 1; the flat case below uses the same
                    // position without it and keeps its full level.
                    s.SetSpatialBlend(1);
                    s.transform().SetPosition({0, 0, 4});  // MinDistance 1: heard at 1/4
                  },
                  0.25},
        LevelCase{"FlatSourceFarAway",
                  [](World&, AudioSource& s, AudioMixer&) {
                    s.transform().SetPosition({0, 0, 4});
                  },
                  1.0}),
    [](const auto& test) { return test.param.name; });

// At double speed the 0.5 s clip ends after 0.25 s, give or take 2 ms.
TEST_F(HeardWorld, PitchTwoSoundsAnOctaveUpForHalfTheTime) {
  AudioSource* source = AddSource(world, ToneClip(0.5f, 440));
  source->SetPitch(2);
  source->Play();
  const std::vector<float> heard = Listen(0.5);

  EXPECT_NEAR(static_cast<double>(EndOfSound(heard)), 0.25 * kOutputRate, 0.002 * kOutputRate);
  EXPECT_FALSE(source->IsPlaying());
  // 880 Hz: about 2 x 880 zero crossings a second over the first 0.2 s.
  int crossings = 0;
  // Starts at 1 because each sample is compared with the one before. The 0.2 s window closes
  // before the sound ends at 0.25 s, and should hold 2 * 880 * 0.2 = 352 crossings.
  for (std::size_t i = 1; i < static_cast<std::size_t>(0.2 * kOutputRate); ++i)
    crossings += (heard[i - 1] < 0) != (heard[i] < 0);
  EXPECT_NEAR(crossings, 2 * 880 * 0.2, 4);
}

TEST_F(HeardWorld, NonLoopingSourceFallsSilentAtTheEndOfItsClip) {
  AudioSource* source = AddSource(world, ToneClip(0.3f));
  source->Play();
  const std::vector<float> heard = Listen(1.0);
  EXPECT_NEAR(static_cast<double>(EndOfSound(heard)), 0.3 * kOutputRate, 0.002 * kOutputRate);
  EXPECT_FALSE(source->IsPlaying());
  // A second listen shows that the ended source stays silent and does not start over.
  EXPECT_LT(Rms(Listen(0.5)), 1e-6);
}

TEST_F(HeardWorld, PausedSourceIsSilentAndResumesWhereItWas) {
  // A tone of 0.2 s: if a pause let it run on, nothing would be left to hear afterwards.
  AudioSource* source = AddSource(world, ToneClip(0.2f));
  source->Play();
  // Half of the tone is played here, which leaves 0.1 s to be heard after the pause.
  Listen(0.1);
  source->Pause();
  // The first 20 ms are skipped because the pause may fade out rather than cut.
  EXPECT_LT(Rms(Listen(0.5), kSettle), 1e-6);

  source->UnPause();
  const std::vector<float> rest = Listen(0.5);
  EXPECT_NEAR(static_cast<double>(EndOfSound(rest)), 0.1 * kOutputRate, 0.003 * kOutputRate);
  // Measures only the first 0.09 s, short of the end at 0.1 s, so the silence after the tone does
  // not lower the level.
  EXPECT_GT(Rms(rest, 0, static_cast<std::size_t>(0.09 * kOutputRate)), 0.1);
}

TEST_F(HeardWorld, DelayedPlayIsSilentUntilItsDelayToTheSample) {
  AudioSource* source = AddSource(world, ToneClip(0.5f));
  source->PlayDelayed(0.1f);
  const std::vector<float> heard = Listen(0.3);
  // 0.1 s is 6 frames; the start falls on a frame edge only by rounding, so check the sample.
  EXPECT_NEAR(static_cast<double>(FirstAudible(heard)), 0.1 * kOutputRate, 8);

  // Ends the first play, so that the next first audible sample can only come from the new delay.
  source->Stop();
  // At 6 frames to 0.1 s this is 6.3 frames, so a start rounded to a frame edge would miss the 8
  // sample tolerance.
  source->PlayDelayed(0.105f);  // inside a frame
  const std::vector<float> again = Listen(0.3);
  EXPECT_NEAR(static_cast<double>(FirstAudible(again)), 0.105 * kOutputRate, 8);
}

TEST_F(HeardWorld, StartsFromAPositionWrittenBeforePlay) {
  AudioSource* source = AddSource(world, ToneClip(0.5f, 440, /*silenceBefore=*/0.5f));
  // Were the position dropped by Play, the clip's silent half second would outlast the 0.2 s
  // listen and no tone would be heard.
  source->SetTime(0.5f);  // where the tone begins
  source->Play();
  const std::vector<float> heard = Listen(0.2);
  EXPECT_LT(FirstAudible(heard), 8);
}

TEST_F(HeardWorld, SoundsThatWereAlreadyPlayingAreHeardOnceTheLoopbackOpens) {
  // Closes the output first, so the source starts and runs for six frames with no device to sound
  // on.
  audio.CloseOutput();
  // Loops so that the clip cannot run out, whatever time passes before the device opens.
  AudioSource* source = AddSource(world, ToneClip(1.0f), /*loop=*/true);
  source->Play();
  Frames(6);
  ASSERT_TRUE(audio.OpenLoopback(kOutputRate, 1));
  EXPECT_GT(Rms(Listen(0.2)), 0.1);
}

TEST_F(HeardWorld, RenderLoopbackLetsExactlyThatMuchAudioPass) {
  AudioSource* source = AddSource(world, ToneClip(1.0f));
  source->Play();
  // 4800 samples are 0.1 s, which is how far the source's time must have moved.
  const std::vector<float> block = audio.RenderLoopback(4800);
  EXPECT_EQ(block.size(), 4800u);
  EXPECT_GT(Rms(block), 0.1);
  EXPECT_NEAR(source->Time(), 0.1, 1e-4);
  // RenderLoopback hands its block straight to the caller, so nothing is left over for TakeHeard.
  EXPECT_TRUE(audio.TakeHeard().empty());
}

TEST_F(HeardWorld, EachFrameRendersTheFramesOfItsTime) {
  Frames(60);
  EXPECT_NEAR(static_cast<double>(audio.TakeHeard().size()), kOutputRate, 1);
  // A frame of 0.0123 s is 590.4 samples at 48000 a second. Dropping the fraction each time would
  // lose 2.8 samples over seven frames, more than the 1 allowed, so the remainder has to carry
  // over.
  Frames(7, 0.0123);
  EXPECT_NEAR(static_cast<double>(audio.TakeHeard().size()), 7 * 0.0123 * kOutputRate, 1);
}

// Opens its own two-channel loopback and steps the audio system directly, and is skipped where no
// loopback can be opened.
TEST(HeardStereo, PositionalSoundComesFromItsSideOfTheListener) {
  testing_support::HeadlessWorld world;
  auto& audio = world.Get<AudioSystem>();
  if (!audio.OpenLoopback(kOutputRate, 2)) GTEST_SKIP() << "OpenAL Soft loopback rendering is not available";
  EXPECT_EQ(audio.LoopbackChannels(), 2);
  AudioListener* ears = world.Create("ears")->AddComponent<AudioListener>();
  AudioSource* source = AddSource(world, ToneClip(1.0f), true);
  source->SetSpatialBlend(1);
  source->transform().SetPosition({3, 0, 0});  // +x is to the right of a listener facing +z
  source->Play();
  // Plays twelve frames and sums the squared samples of each side. TakeHeard empties the buffer,
  // so the second call measures only what sounded after the listener turned.
  auto sides = [&] {
    for (int i = 0; i < 12; ++i) audio.Update(world, static_cast<float>(kFrame));
    const std::vector<float> heard = audio.TakeHeard();
    double left = 0, right = 0;
    // Left and right samples alternate. The skip is doubled to cover 20 ms of both channels, which
    // also keeps i even and therefore on a left sample.
    for (std::size_t i = kSettle * 2; i + 1 < heard.size(); i += 2) {
      left += heard[i] * heard[i];
      right += heard[i + 1] * heard[i + 1];
    }
    return std::pair{left, right};
  };
  const auto [left, right] = sides();
  // These are sums of squares, so a factor of 4 means twice the amplitude.
  EXPECT_GT(right, 4 * left);

  // Turning the listener and leaving the source in place must swap the sides, which a pan fixed to
  // world x would not do.
  ears->transform().SetEulerAngles({0, 180, 0});  // now facing -z: +x is on the left
  const auto [leftTurned, rightTurned] = sides();
  EXPECT_GT(leftTurned, 4 * rightTurned);
}

}  // namespace
