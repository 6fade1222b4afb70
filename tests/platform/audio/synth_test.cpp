// The sound toolkit: filters pass what they should, envelopes have their shape, and an example
// sound (a clack of two hard balls) comes out as a short, bright, ringing clip.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/audio/synth.h"
#include "platform/audio/synth_filter.h"
#include "platform/core/log.h"

using namespace platform;
using namespace platform::synth;

namespace {

constexpr int kRate = 44100;

// RMS of a 1 s sine at `hz` after the filter, past its settling time.
template <class Filter> float PassedLevel(Filter filter, float hz) {
  Samples tone = Tone(Wave::Sine, 1.0f, hz, kRate);
  Apply(filter, tone);
  // A full-scale sine has an RMS of about 0.707, so the division turns the result into a gain: 1
  // means passed untouched, 0.1 means cut to a tenth. The first half second is left out because
  // the filter starts from rest.
  return Rms(Samples(tone.begin() + kRate / 2, tone.end())) / std::sqrt(0.5f);
}

TEST(SynthFilters, PassTheirBandAndCutTheRest) {
  struct Case {
    const char* name;
    // std::function lets filters of different types share one table. Each lambda builds a new
    // filter per call, so nothing left over from the pass measurement reaches the cut measurement.
    std::function<float(float)> level;
    float passHz, cutHz, cutBelow;
  };
  // The bounds follow the slopes. A one-pole filter falls in proportion to frequency, so 500 Hz at
  // 10000 Hz leaves about 0.05, under 0.1. A biquad low-pass falls with the square, so 1000 Hz at
  // 8000 Hz leaves about 0.016, under 0.03.
  const Case cases[] = {
      {"one-pole low-pass", [](float hz) { return PassedLevel(OnePoleLowPass(500, kRate), hz); }, 50, 10000,
       0.1f},
      {"one-pole high-pass", [](float hz) { return PassedLevel(OnePoleHighPass(2000, kRate), hz); }, 15000,
       100, 0.1f},
      {"band-pass", [](float hz) { return PassedLevel(Biquad::BandPass(3000, 8, kRate), hz); }, 3000, 1500,
       0.1f},
      {"band-pass above", [](float hz) { return PassedLevel(Biquad::BandPass(3000, 8, kRate), hz); }, 3000,
       6000, 0.1f},
      {"biquad low-pass", [](float hz) { return PassedLevel(Biquad::LowPass(1000, 0.707f, kRate), hz); }, 100,
       8000, 0.03f},
      {"biquad high-pass", [](float hz) { return PassedLevel(Biquad::HighPass(1000, 0.707f, kRate), hz); },
       8000, 100, 0.03f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.level(c.passHz), 1.0f, 0.1f) << c.name;
    EXPECT_LT(c.level(c.cutHz), c.cutBelow) << c.name;
  }
}

TEST(SynthFilters, ResonantBandPassRingsAtItsCentre) {
  // A tenth of a second, 4410 samples, with a single 1 at the start; what comes out of the filter
  // is its own ringing.
  Samples impulse(kRate / 10, 0.0f);
  impulse[0] = 1;
  Biquad ring = Biquad::BandPass(2500, 60, kRate);
  Apply(ring, impulse);
  int crossings = 0;
  // Counts sign changes between neighbours, with zero taken as positive. A sine crosses zero twice
  // a cycle, so 2500 Hz over 0.1 s gives 500, and the tolerance of 10 allows for the start and the
  // cut-off end.
  for (std::size_t i = 1; i < impulse.size(); ++i) crossings += (impulse[i - 1] < 0) != (impulse[i] < 0);
  EXPECT_NEAR(crossings, 2 * 2500 * 0.1, 10);
  // Skips the first 220 samples, 5 ms; the ring must still reach 30% of its overall peak after
  // that.
  EXPECT_GT(Peak(Samples(impulse.begin() + kRate / 200, impulse.end())), 0.3f * Peak(impulse)) << "rings on";
}

TEST(SynthEnvelopes, HaveTheirShape) {
  const Samples decay = ExponentialDecay(kRate, kRate, 0.1f);
  EXPECT_FLOAT_EQ(decay[0], 1);
  // The last argument is a time constant, not a half-life: after 0.1 s the level is 1/e, about
  // 0.368.
  EXPECT_NEAR(decay[kRate / 10], std::exp(-1.0f), 1e-3f);

  // Over one second the attack runs to 0.1 s, the decay to 0.2 s, the sustain at 0.5 to 0.8 s and
  // the release to the end. At 0.9 s the release has halved the sustain level to 0.25.
  const Samples adsr = Adsr(kRate, kRate, 0.1f, 0.1f, 0.5f, 0.2f);
  EXPECT_NEAR(adsr[kRate / 20], 0.5f, 0.01f);       // half-way up the attack
  EXPECT_NEAR(adsr[kRate / 10], 1.0f, 0.01f);       // top
  EXPECT_NEAR(adsr[kRate / 2], 0.5f, 1e-6f);        // sustain
  EXPECT_NEAR(adsr[kRate * 9 / 10], 0.25f, 0.01f);  // half-way down the release
  EXPECT_EQ(adsr.back(), 0);

  // The 100 samples last about 2 ms while each timed stage asks for a second. The envelope then
  // starts near 1 and still lands on exactly 0, so even a very short sound ends without a step.
  const Samples squeezed = Adsr(100, kRate, 1, 1, 0.5f, 1);  // nothing fits: all release
  EXPECT_NEAR(squeezed.front(), 1.0f, 0.02f);
  EXPECT_EQ(squeezed.back(), 0);
}

TEST(SynthMixing, MixesAtAnOffsetAndNormalises) {
  Samples a(10, 0.25f);
  // Five samples of 0.5 at gain 2 add 1.0 from index 8 on, and the buffer grows from 10 to 13 to
  // hold them. Index 8 reaches 0.25 + 1.0 = 1.25, so mixing does not clamp; Normalize then brings
  // that peak down.
  MixInto(a, Samples(5, 0.5f), 2, 8);
  ASSERT_EQ(a.size(), 13u);
  EXPECT_FLOAT_EQ(a[7], 0.25f);
  EXPECT_FLOAT_EQ(a[8], 1.25f);
  EXPECT_FLOAT_EQ(a[12], 1.0f);
  Normalize(a, 0.5f);
  EXPECT_FLOAT_EQ(Peak(a), 0.5f);
  Samples silence(4, 0.0f);
  // Silence has a peak of 0, which no factor can raise to a target; it has to stay silent and not
  // turn into NaN through a division by zero.
  Normalize(silence);
  EXPECT_EQ(Peak(silence), 0);
}

TEST(SynthNoise, IsRepeatableAndFillsTheRange) {
  // The second argument is the seed: the same seed repeats the noise exactly and another one
  // changes it.
  EXPECT_EQ(WhiteNoise(1000, 7), WhiteNoise(1000, 7));
  EXPECT_NE(WhiteNoise(1000, 7), WhiteNoise(1000, 8));
  const Samples white = WhiteNoise(kRate, 1);
  // Uniform noise between -1 and 1 has an RMS of 1 / sqrt(3), about 0.577; a narrower range would
  // fall short of it.
  EXPECT_NEAR(Rms(white), 1 / std::sqrt(3.0f), 0.02f);
  const Samples pink = PinkNoise(kRate, 1);
  EXPECT_LE(Peak(pink), 1.0f);
  // Pink noise carries more of its energy low: a low-pass keeps more of it than of white noise.
  auto lowShare = [](Samples s) {
    // Measured before the filter, which overwrites the samples in place. The lambda takes its
    // argument by value so that the caller's noise stays as it was.
    const float all = Rms(s);
    Apply(OnePoleLowPass(200, kRate), s);
    return Rms(s) / all;
  };
  EXPECT_GT(lowShare(pink), 2 * lowShare(white));
}

TEST(SynthExample, ClackOfTwoHardBalls) {
  // A bright click (high-passed noise, gone in a few milliseconds) over a resonant ring.
  const std::size_t length = SampleCount(0.25f, kRate);
  Samples click = WhiteNoise(length, 42);
  Apply(OnePoleHighPass(3000, kRate), click);
  Multiply(click, ExponentialDecay(length, kRate, 0.003f));
  // A seed other than the click's keeps the two layers from being made of the same noise.
  Samples ring = WhiteNoise(length, 43);
  Apply(Biquad::BandPass(3200, 40, kRate), ring);
  Multiply(ring, ExponentialDecay(length, kRate, 0.04f));
  Samples clack;
  MixInto(clack, click);
  MixInto(clack, ring, 0.6f);
  // The fade goes before Normalize because it may lower the loudest samples near the edges; in the
  // other order the final peak could end up below 0.9.
  FadeEdges(clack, kRate);
  Normalize(clack, 0.9f);
  const AudioClipRef clip = ToClip("clack", clack, kRate);

  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Samples(), static_cast<int>(length));
  EXPECT_NEAR(clip->Length(), 0.25f, 1e-4f);
  const Samples& data = clip->Data();
  const float early = Rms(Samples(data.begin(), data.begin() + kRate / 100));
  // Compares the first 10 ms with the last 50 ms. By 0.2 s the ring's envelope with its 0.04 s
  // time constant is down to e^-5, about 0.007, which is quiet enough for the factor of 20 yet not
  // zero.
  const float late = Rms(Samples(data.begin() + kRate / 5, data.end()));
  EXPECT_GT(early, 20 * late) << "a clack is over quickly";
  EXPECT_GT(late, 0) << "and rings a little";
  EXPECT_NEAR(Peak(data), 0.9f, 0.01f);
}

TEST(AudioClip, RefusesMalformedDataWithAWarning) {
  ScopedLogCapture log;
  // The three refusals are an unsupported channel count, a zero rate, and 5 values that do not
  // divide into stereo frames. Each returns null, so callers have to check the result.
  EXPECT_EQ(AudioClip::Create("three", std::vector<float>(6), 3, kRate), nullptr);
  EXPECT_EQ(AudioClip::Create("rate", std::vector<float>(6), 1, 0), nullptr);
  EXPECT_EQ(AudioClip::Create("odd", std::vector<float>(5), 2, kRate), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  // Integers are divided by 32768, so 16384 becomes 0.5 and -32768 becomes -1. Four interleaved
  // values on two channels make 2 samples per channel.
  const std::int16_t pcm[] = {0, 16384, -32768, 32767};
  const AudioClipRef stereo = AudioClip::FromInt16("pcm", pcm, 2, 22050);
  ASSERT_NE(stereo, nullptr);
  EXPECT_EQ(stereo->Samples(), 2);
  EXPECT_FLOAT_EQ(stereo->Data()[1], 0.5f);
  EXPECT_FLOAT_EQ(stereo->Data()[2], -1.0f);
  EXPECT_NE(stereo->Id(), AudioClip::Create("x", {0.f}, 1, 8000)->Id());
}

TEST(AudioClip, DeferredRendersOnceWhenItsDataIsFirstNeeded) {
  int renders = 0;
  // The counter is captured by reference and shared by both clips below, so the second clip's
  // render brings it from 1 to 2. Four values make two stereo frames, matching the promised
  // length.
  auto recipe = [&renders] {
    ++renders;
    return std::vector<float>{0.25f, 2.0f, -0.5f, NAN};
  };
  const AudioClipRef known = AudioClip::Deferred("known", 2, kRate, recipe, {.frames = 2, .peak = 1.0f});
  ASSERT_NE(known, nullptr);
  EXPECT_EQ(known->Samples(), 2);
  EXPECT_NEAR(known->Length(), 2.0f / kRate, 1e-9f);
  EXPECT_EQ(known->LoadState(), AudioDataLoadState::Unloaded);
  EXPECT_EQ(known->Peak(), 1.0f);
  EXPECT_EQ(renders, 0) << "a promised length and peak are answered without rendering";
  // The first read of the data runs the recipe. The value 2.0 is limited to 1 and NaN becomes 0;
  // the LoadAudioData call after it finds the data present and does not render again.
  EXPECT_EQ(known->Data(), (std::vector<float>{0.25f, 1.0f, -0.5f, 0.0f})) << "clamped as a made clip is";
  EXPECT_TRUE(known->LoadAudioData());
  EXPECT_EQ(known->LoadState(), AudioDataLoadState::Loaded);
  EXPECT_EQ(renders, 1);

  const AudioClipRef unknown = AudioClip::Deferred("unknown", 1, kRate, recipe);
  EXPECT_EQ(unknown->Samples(), 4) << "without a length, asking for it renders";
  // Answered from the render that Samples set off, which is why the count stops at 2.
  EXPECT_EQ(unknown->Peak(), 1.0f);
  EXPECT_EQ(renders, 2);
}

TEST(AudioClip, DeferredKeepsItsGivenLengthOrRefusesBadFormats) {
  ScopedLogCapture log;
  auto three = [] { return std::vector<float>{0.1f, 0.2f, 0.3f}; };
  // The recipe yields three values whatever length is promised, and the promise wins: 2 frames
  // drop the last value, 4 frames add a zero. Lengths reported before rendering therefore stay
  // true afterwards.
  const AudioClipRef cut = AudioClip::Deferred("cut", 1, kRate, three, {.frames = 2});
  EXPECT_EQ(cut->Data(), (std::vector<float>{0.1f, 0.2f}));
  const AudioClipRef padded = AudioClip::Deferred("padded", 1, kRate, three, {.frames = 4});
  EXPECT_EQ(padded->Data(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.0f}));
  const AudioClipRef odd = AudioClip::Deferred("odd", 2, kRate, three);
  EXPECT_EQ(odd->Samples(), 0) << "not whole frames: left empty";
  EXPECT_TRUE(odd->Data().empty());
  // Has to come after the reads above, since a mismatch shows up only when the recipe runs. Bad
  // formats below are refused at creation instead, with null and four more warnings.
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_EQ(AudioClip::Deferred("three", 3, kRate, three), nullptr);
  EXPECT_EQ(AudioClip::Deferred("rate", 1, 0, three), nullptr);
  EXPECT_EQ(AudioClip::Deferred("none", 1, kRate, nullptr), nullptr);
  EXPECT_EQ(AudioClip::Deferred("negative", 1, kRate, three, {.frames = -1}), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 7);
}

}  // namespace
