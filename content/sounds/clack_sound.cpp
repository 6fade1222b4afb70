// The clack of two hard balls: a short knock of the balls' bodies (a low damped tone), their
// ring (damped inharmonic partials, the lowest near 1.3 kHz) and a breath of filtered noise
// at the hit. The energy sits below 2 kHz and above 4 kHz: many clacks together stay round
// instead of biting in the ear's most sensitive band.
#include <cstdint>

#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_shaping.h"
#include "platform/audio/synth_filter.h"

namespace clackworks {

namespace {

using namespace sound_shaping;
namespace synth = platform::synth;

struct ClackVariant {
  float pitch;       // scales the ring's partials and the knock
  float brightness;  // level of the click and of the upper partials
  std::uint32_t seed;
};

constexpr float kLength = 0.12f;
constexpr float kRingHz = 1320;
constexpr float kRingDecay = 0.018f;
constexpr float kKnockHz = 430;
constexpr float kKnockDecay = 0.01f;

Samples Clack(const ClackVariant& v) {
  const std::size_t length = Count(kLength);

  // The hit: noise through a low-pass (the thud of the contact), with a little air above the
  // ring's band; the 2-4 kHz band in between is left out.
  Samples click = synth::WhiteNoise(Count(0.006f), v.seed);
  Samples air = click;
  synth::Apply(synth::Biquad::LowPass(1600, 0.7f, kSoundSampleRate), click);
  synth::Apply(synth::Biquad::HighPass(6500, 0.7f, kSoundSampleRate), air);
  synth::MixInto(click, air, 0.35f * v.brightness);
  synth::Multiply(click, synth::ExponentialDecay(click.size(), kSoundSampleRate, 0.0012f));

  const Partial ring[] = {
      {1.00f, 1.00f, 1.00f},
      {2.76f, 0.16f * v.brightness, 0.45f},
      {5.40f, 0.22f * v.brightness, 0.35f},
  };
  Samples clack = Struck(kRingHz * v.pitch, ring, kLength, kRingDecay);
  synth::MixInto(clack, DampedSine(kKnockHz * v.pitch, kLength, kKnockDecay), 0.7f);
  synth::MixInto(clack, click, 2.0f * v.brightness);
  clack.resize(length);
  return clack;
}

}  // namespace

SoundClips MakeClackClips() {
  static constexpr ClackVariant kVariants[] = {
      {1.00f, 1.00f, 11},
      {0.94f, 0.85f, 12},
      {1.06f, 1.15f, 13},
      {0.97f, 1.05f, 14},
  };
  return MakeEffectVariants<ClackVariant>("clack", kVariants, Clack, 0.0002f, 0.03f);
}

}  // namespace clackworks
