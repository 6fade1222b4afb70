// The game's sounds made in code: each has its length, level and clean edges, moves the way it
// should (the coin's two notes, the rising jingle, pop and whoosh), the clack is short and
// round, the music loop joins seamlessly, the same call makes the same samples, and each
// sound is heard as made when played through the loopback device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/sounds/game_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/synth.h"
#include "tests/support/headless_world.h"
#include "tests/support/spectrum.h"

using namespace clackworks;
using platform::AudioClipRef;
using testing_support::Spectrum;

namespace {

constexpr int kRate = kSoundSampleRate;
using Samples = std::vector<float>;

// The set is built on the first call and shared by the tests that use it, so a clip one test has
// read may already be rendered when the next one starts. A test that checks the load state has to
// make its own set.
const GameSoundClips& Sounds() {
  static const GameSoundClips sounds = MakeGameSounds();
  return sounds;
}

// Rounding rather than truncating matters because a product can land just under a whole number:
// 0.29 * 100 gives 28.999... in floating point, which a plain cast would turn into 28.
std::size_t At(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// Sums squares over the half-open range [from, to). `to` is cut to the data's size, so the default
// means up to the end, and a range that starts past the end gives 0. The cast makes each square a
// double, so small samples are not lost in a long sum.
double Energy(const Samples& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  double sum = 0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i) sum += static_cast<double>(s[i]) * s[i];
  return sum;
}

// `to` is clamped here as well as in Energy, because the divisor must count the samples that
// exist. An empty range gives 0 instead of dividing by zero.
double Rms(const Samples& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  to = std::min(to, s.size());
  return from < to ? std::sqrt(Energy(s, from, to) / static_cast<double>(to - from)) : 0;
}

Spectrum SpectrumOf(const Samples& s, std::size_t from, std::size_t to, bool hann) {
  return testing_support::SpectrumOf(s, from, to, hann, kRate);
}

// The power-weighted mean frequency: where the energy sits.
double CentroidHz(const Samples& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  // Bin k stands for k * binHz. With power 1 at 1000 Hz and power 3 at 2000 Hz the result is (1000
  // + 6000) / 4 = 1750 Hz; a silent range gives 0.
  const Spectrum sp = SpectrumOf(s, from, to, false);
  double weighted = 0, total = 0;
  for (std::size_t k = 0; k < sp.magnitude.size(); ++k) {
    const double power = sp.magnitude[k] * sp.magnitude[k];
    weighted += power * static_cast<double>(k) * sp.binHz;
    total += power;
  }
  return total > 0 ? weighted / total : 0;
}

// The strongest frequency below `maxHz`.
double PeakHz(const Samples& s, std::size_t from, std::size_t to, double maxHz = kRate / 2.0) {
  // The Hann window keeps a strong tone from leaking into distant bins, where it could hide the
  // true peak. The search starts at bin 1 to leave out the constant offset, and the answer is a
  // whole multiple of binHz, so callers compare it with a tolerance.
  const Spectrum sp = SpectrumOf(s, from, to, true);
  std::size_t best = 1;
  for (std::size_t k = 1; k < sp.magnitude.size() && static_cast<double>(k) * sp.binHz < maxHz; ++k)
    if (sp.magnitude[k] > sp.magnitude[best]) best = k;
  return static_cast<double>(best) * sp.binHz;
}

// Equal temperament over MIDI note numbers, with 69 as the 440 Hz A. Twelve notes double the
// frequency: 83 gives about 988 Hz and 88 about 1319 Hz.
double NoteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// ---- Every sound

struct SoundCase {
  std::string name;
  SoundClips clips;
  float minSeconds, maxSeconds;
  std::size_t minVariants;
  // Decibels relative to a full-scale sample of 1.0, compared with 20 * log10(peak).
  float peakDecibels;
  bool fadedEdges;  // all but the loop start and end in silence
};

// The order of the rows is relied on by SameCallMakesTheSameSamples, which pairs them by index
// with its own list. A new sound belongs at the same position in both.
std::vector<SoundCase> AllSounds() {
  const GameSoundClips& s = Sounds();
  const float fx = kEffectPeakDecibels;
  return {
      {"clack", s.clack, 0.08f, 0.25f, 3, fx, true},
      {"coin", s.coin, 0.2f, 0.32f, 2, fx, true},
      {"button click", s.buttonClick, 0.03f, 0.06f, 2, fx, true},
      {"merge pop", s.mergePop, 0.15f, 0.28f, 2, fx, true},
      {"unlock jingle", s.unlockJingle, 0.8f, 1.1f, 2, fx, true},
      {"page whoosh", s.pageWhoosh, 0.28f, 0.45f, 2, fx, true},
      {"music loop", {s.musicLoop}, 8.0f, 16.0f, 1, kMusicPeakDecibels, false},
  };
}

TEST(GameSounds, EachHasItsLengthLevelAndCleanEdges) {
  for (const SoundCase& c : AllSounds()) {
    SCOPED_TRACE(c.name);
    EXPECT_GE(c.clips.size(), c.minVariants);
    EXPECT_LE(c.clips.size(), 4u);
    for (const AudioClipRef& clip : c.clips) {
      ASSERT_NE(clip, nullptr);
      SCOPED_TRACE(clip->Name());
      EXPECT_EQ(clip->Channels(), 1);
      EXPECT_EQ(clip->Frequency(), kRate);
      EXPECT_GE(clip->Length(), c.minSeconds);
      EXPECT_LE(clip->Length(), c.maxSeconds);
      const Samples& data = clip->Data();
      float peak = 0;
      for (float v : data) peak = std::max(peak, std::abs(v));
      EXPECT_LE(peak, 1.0f);
      // A tenth of a decibel is about 1.2% in amplitude. A silent clip fails here too, since the
      // logarithm of 0 is minus infinity.
      EXPECT_NEAR(20 * std::log10(peak), c.peakDecibels, 0.1f);
      // Compares the average level with the peak, so a lone spike in an otherwise empty clip does
      // not pass.
      EXPECT_GT(Rms(data), 0.05 * peak) << "not silent";
      if (c.fadedEdges) {
        EXPECT_LT(std::abs(data.front()), 1e-3f);
        EXPECT_LT(std::abs(data.back()), 1e-3f);
      }
    }
    for (std::size_t i = 1; i < c.clips.size(); ++i) EXPECT_NE(c.clips[i]->Name(), c.clips[0]->Name());
  }
}

TEST(GameSounds, SameCallMakesTheSameSamples) {
  const GameSoundClips again = MakeGameSounds();
  const std::vector<SoundCase> first = AllSounds();
  // Same order as the rows of AllSounds; the loop below matches the two by position, and the size
  // check before it keeps the index in range.
  const SoundClips second[] = {again.clack,        again.coin,       again.buttonClick, again.mergePop,
                               again.unlockJingle, again.pageWhoosh, {again.musicLoop}};
  ASSERT_EQ(first.size(), std::size(second));
  for (std::size_t s = 0; s < first.size(); ++s) {
    ASSERT_EQ(first[s].clips.size(), second[s].size()) << first[s].name;
    for (std::size_t v = 0; v < second[s].size(); ++v) {
      EXPECT_EQ(first[s].clips[v]->Name(), second[s][v]->Name());
      // Exact equality with no tolerance, so any noise in a sound has to come from a repeatable
      // sequence.
      EXPECT_EQ(first[s].clips[v]->Data(), second[s][v]->Data()) << second[s][v]->Name();
    }
  }
}

// ---- The clack

TEST(ClackSound, IsShortAndRoundWithARing) {
  for (const AudioClipRef& clip : MakeClackClips()) {
    SCOPED_TRACE(clip->Name());
    const Samples& data = clip->Data();
    const double total = Energy(data);
    EXPECT_GT(Energy(data, 0, At(0.15)), 0.99 * total) << "over within 150 ms";
    EXPECT_GT(Energy(data, 0, At(0.03)), 0.8 * total) << "most of it at the hit";
    EXPECT_GT(Energy(data, At(0.02), At(0.1)), 0.01 * total) << "rings on after the click";
    EXPECT_LT(testing_support::BandShare(data, kRate, 2000, 4000), 0.2) << "no bite in 2-4 kHz";
    // The window opens 10 ms in, after the hit, so the broad click does not decide the peak. The
    // search stops at 2000 Hz, which leaves the lower bound to show that the ring outweighs
    // anything deeper.
    const double ringHz = PeakHz(data, At(0.01), At(0.1), 2000);
    EXPECT_GT(ringHz, 1000);
    EXPECT_LT(ringHz, 2000);
  }
}

TEST(ClackSound, VariantsDifferInPitchAndSound) {
  const SoundClips clack = MakeClackClips();
  for (std::size_t a = 0; a < clack.size(); ++a)
    for (std::size_t b = a + 1; b < clack.size(); ++b) {
      SCOPED_TRACE(clack[a]->Name() + " vs " + clack[b]->Name());
      const Samples &x = clack[a]->Data(), &y = clack[b]->Data();
      const double ringX = PeakHz(x, At(0.01), At(0.1)), ringY = PeakHz(y, At(0.01), At(0.1));
      // For a ring at 1500 Hz the two limits ask for a difference between 15 and 300 Hz.
      EXPECT_GT(std::abs(ringX - ringY), 0.01 * ringX) << "rings at another pitch";
      EXPECT_LT(std::abs(ringX - ringY), 0.2 * ringX) << "but only a little";
      // Variants may differ in length, so the subtraction covers just the part they share.
      Samples difference(std::min(x.size(), y.size()));
      for (std::size_t i = 0; i < difference.size(); ++i) difference[i] = x[i] - y[i];
      // Equal waveforms would give 0 here, while unrelated ones of equal loudness give about 1.4
      // times the level of x, so the limit rejects near copies.
      EXPECT_GT(Rms(difference), 0.2 * Rms(x));
    }
}

// ---- The way each sound moves

TEST(GameSounds, MoveTheWayTheyShould) {
  for (const AudioClipRef& coin : MakeCoinClips()) {
    SCOPED_TRACE(coin->Name());
    // The two windows leave out 65 to 90 ms, around the change of note. The 3% tolerance is about
    // 30 Hz here and is tighter than a semitone (about 6%), so a neighbouring note fails.
    EXPECT_NEAR(PeakHz(coin->Data(), At(0.005), At(0.065)), NoteHz(83), 0.03 * NoteHz(83)) << "B5 first";
    EXPECT_NEAR(PeakHz(coin->Data(), At(0.09), At(0.25)), NoteHz(88), 0.03 * NoteHz(88)) << "then E6";
  }
  for (const AudioClipRef& jingle : MakeUnlockJingleClips()) {
    SCOPED_TRACE(jingle->Name());
    double last = 0;
    for (double at : {0.0, 0.1, 0.2, 0.3}) {  // just after each note starts
      // Starts 15 ms after the note's onset and ends 5 ms before the next one, so a window does
      // not reach into the following note. The factor 1.05 lets a rise of one semitone (about
      // 1.059) pass.
      const double hz = PeakHz(jingle->Data(), At(at + 0.015), At(at + 0.095));
      EXPECT_GT(hz, last * 1.05) << "note at " << at << " s rises";
      last = hz;
    }
  }
  for (const AudioClipRef& pop : MakeMergePopClips()) {
    SCOPED_TRACE(pop->Name());
    // The 1500 Hz cap keeps the high sparkle out of the search, so both readings follow the glide.
    // An early peak of 400 Hz needs a later one above 560 Hz.
    EXPECT_LT(1.4 * PeakHz(pop->Data(), 0, At(0.04), 1500), PeakHz(pop->Data(), At(0.06), At(0.11), 1500))
        << "the bloop glides up";
    EXPECT_GT(CentroidHz(pop->Data(), At(0.13), At(0.2)), 2000) << "sparkles at the end";
  }
  for (const AudioClipRef& whoosh : MakePageWhooshClips()) {
    SCOPED_TRACE(whoosh->Name());
    // Integer division drops up to two samples at the end, so 3 * third stays within the data.
    const std::size_t third = whoosh->Data().size() / 3;
    EXPECT_LT(1.5 * CentroidHz(whoosh->Data(), 0, third), CentroidHz(whoosh->Data(), 2 * third, 3 * third))
        << "the band sweeps up";
  }
  for (const AudioClipRef& click : MakeButtonClickClips()) {
    SCOPED_TRACE(click->Name());
    EXPECT_LT(CentroidHz(click->Data()), 2000) << "a soft tick, not a bright one";
  }
}

// ---- The music

TEST(GameSounds, AreRenderedOnlyWhenFirstNeeded) {
  // A fresh set is needed, because the shared one from Sounds() may have been rendered by an
  // earlier test.
  const GameSoundClips all = MakeGameSounds();
  for (const SoundClips* clips :
       {&all.clack, &all.coin, &all.buttonClick, &all.mergePop, &all.unlockJingle, &all.pageWhoosh})
    for (const AudioClipRef& clip : *clips)
      EXPECT_EQ(clip->LoadState(), platform::AudioDataLoadState::Unloaded);
  EXPECT_EQ(all.musicLoop->Samples(), 16 * kSoundSampleRate);
  // The reference peak comes from a second loop. Calling Data() on all.musicLoop would render it
  // and break the check that follows.
  EXPECT_FLOAT_EQ(all.musicLoop->Peak(), platform::synth::Peak(MakeMusicLoop()->Data()));
  EXPECT_EQ(all.musicLoop->LoadState(), platform::AudioDataLoadState::Unloaded)
      << "a silent source plays the loop, and the limiter counts it, by its promises alone";
}

TEST(MusicLoop, JoinsItsEndToItsStartSeamlessly) {
  const AudioClipRef loop = MakeMusicLoop();
  const Samples& music = loop->Data();
  ASSERT_GT(music.size(), 2u);
  double stepSquares = 0;
  float largestStep = 0;
  for (std::size_t i = 1; i < music.size(); ++i) {
    const float step = std::abs(music[i] - music[i - 1]);
    stepSquares += static_cast<double>(step) * step;
    largestStep = std::max(largestStep, step);
  }
  // The root mean square of the steps between neighbouring samples. The size check above keeps the
  // divisor from being zero.
  const double typicalStep = std::sqrt(stepSquares / static_cast<double>(music.size() - 1));
  const float seam = std::abs(music.front() - music.back());
  EXPECT_LT(seam, 3 * typicalStep) << "the jump from the last sample to the first";
  EXPECT_LT(seam, largestStep);
  // No dip in loudness either: the seam is not a fade through silence.
  const double aroundSeam = std::sqrt((Energy(music, music.size() - At(0.05)) + Energy(music, 0, At(0.05))) /
                                      static_cast<double>(2 * At(0.05)));
  // Takes the last and first 50 ms together; 0.4 of the whole loop's level is about 8 dB below it.
  EXPECT_GT(aroundSeam, 0.4 * Rms(music));
}

// ---- Heard through the loopback device

TEST(GameSounds, AreHeardAsMadeThroughTheLoopback) {
  testing_support::HeadlessWorld world;
  auto& audio = world.Get<platform::AudioSystem>();
  if (!audio.OpenLoopback(kRate, 1)) GTEST_SKIP() << "OpenAL Soft loopback rendering is not available";
  for (const SoundCase& c : AllSounds()) {
    SCOPED_TRACE(c.name);
    const AudioClipRef& clip = c.clips.front();
    // Longer clips are cut to their first second, which keeps the music loop from being rendered
    // in full through the device.
    const double seconds = std::min(clip->Length(), 1.0f);
    auto* source = world.Create(c.name)->AddComponent<platform::AudioSource>(
        [&](platform::AudioSource& s) { s.SetClip(clip); });
    // Throws away whatever was recorded before this sound, so the energy below belongs to this
    // clip alone.
    audio.TakeHeard();
    source->Play();
    // The extra 0.1 s leaves room for output delay: a one-second take runs 66 frames of 1/60 s.
    const int frames = static_cast<int>(std::ceil((seconds + 0.1) * 60));
    for (int i = 0; i < frames; ++i) audio.Update(world, 1.0f / 60);
    const Samples heard = audio.TakeHeard();
    source->Stop();
    const std::size_t window = At(seconds + 0.1);
    // Compares total energy instead of samples, so a small delay in the device does not matter.
    // The 10% margin is about 5% in amplitude. For a clip shorter than the window, Energy stops at
    // its end.
    EXPECT_NEAR(Energy(heard, 0, window) / Energy(clip->Data(), 0, window), 1.0, 0.1);
  }
}

}  // namespace
