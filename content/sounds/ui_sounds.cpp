// Sounds of the screen: the soft tick of a button and the whoosh of a page.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_shaping.h"
#include "platform/audio/synth_filter.h"

namespace clackworks {

namespace {

using namespace sound_shaping;
namespace synth = platform::synth;

// ---- Button click: a damped mid tone with a breath of noise, rounded off by a low-pass.
struct ClickVariant {
  float hz;
  std::uint32_t seed;
};

Samples ButtonClick(const ClickVariant& v) {
  constexpr float kLength = 0.04f;
  Samples tick = DampedSine(v.hz, kLength, 0.006f);
  Samples breath = synth::WhiteNoise(Count(0.008f), v.seed);
  synth::Apply(synth::Biquad::BandPass(2 * v.hz, 1.0f, kSoundSampleRate), breath);
  synth::Multiply(breath, synth::ExponentialDecay(breath.size(), kSoundSampleRate, 0.0015f));
  synth::MixInto(tick, breath, 0.6f);
  synth::Apply(synth::OnePoleLowPass(4500, kSoundSampleRate), tick);
  return tick;
}

// ---- Page whoosh: noise through two band-passes in a row (steep sides, so the sweep is
// heard) whose centre sweeps up, under a swell that peaks early and trails off.
struct WhooshVariant {
  float fromHz, toHz;
  float q;
  std::uint32_t seed;
};

Samples PageWhoosh(const WhooshVariant& v) {
  constexpr float kLength = 0.35f, kPeakAt = 0.4f;  // swell peak, as a share of the length
  constexpr std::size_t kRetune = 32;               // samples between band-pass retunings
  Samples whoosh = synth::WhiteNoise(Count(kLength), v.seed);
  synth::Biquad band = synth::Biquad::BandPass(v.fromHz, v.q, kSoundSampleRate);
  synth::Biquad band2 = band;
  const double n = static_cast<double>(whoosh.size());
  for (std::size_t i = 0; i < whoosh.size(); ++i) {
    const double t = static_cast<double>(i) / n;
    if (i % kRetune == 0) {
      const auto hz = static_cast<float>(v.fromHz * std::pow(v.toHz / v.fromHz, t));
      band.SetBandPass(hz, v.q, kSoundSampleRate);
      band2.SetBandPass(hz, v.q, kSoundSampleRate);
    }
    // A raised-sine rise to the peak, then a longer raised-sine fall.
    const double phase = t < kPeakAt ? t / kPeakAt : 1 + (t - kPeakAt) / (1 - kPeakAt);
    const double swell = 0.5 - 0.5 * std::cos(std::numbers::pi * phase);
    whoosh[i] = band2.Process(band.Process(whoosh[i])) * static_cast<float>(swell);
  }
  return whoosh;
}

}  // namespace

SoundClips MakeButtonClickClips() {
  static constexpr ClickVariant kVariants[] = {{1700, 51}, {1550, 52}, {1850, 53}};
  return MakeEffectVariants<ClickVariant>("button click", kVariants, ButtonClick, 0.0003f, 0.005f);
}

SoundClips MakePageWhooshClips() {
  static constexpr WhooshVariant kVariants[] = {
      {500, 2500, 1.4f, 61},
      {450, 2200, 1.2f, 62},
      {600, 3000, 1.6f, 63},
  };
  return MakeEffectVariants<WhooshVariant>("page whoosh", kVariants, PageWhoosh, 0.002f, 0.01f);
}

}  // namespace clackworks
