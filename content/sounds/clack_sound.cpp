// The clack of two hard balls: a few milliseconds of high-passed noise (the impact) over the
// ring of the balls, three damped inharmonic partials between 2 and 6 kHz.
#include <cstdint>

#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_shaping.h"
#include "platform/audio/synth_filter.h"

namespace clackworks {

namespace {

using namespace sound_shaping;
namespace synth = platform::synth;

struct ClackVariant {
  float pitch;       // scales the ring's partials
  float brightness;  // level of the click and of the upper partials
  std::uint32_t seed;
};

constexpr float kLength = 0.16f;
constexpr float kRingHz = 2450;
constexpr float kRingDecay = 0.022f;

Samples Clack(const ClackVariant& v) {
  const std::size_t length = Count(kLength);

  Samples click = synth::WhiteNoise(Count(0.006f), v.seed);
  synth::Apply(synth::Biquad::HighPass(2500, 0.7f, kSoundSampleRate), click);
  synth::Multiply(click, synth::ExponentialDecay(click.size(), kSoundSampleRate, 0.001f));

  const Partial ring[] = {
      {1.00f, 1.00f, 1.00f},
      {1.62f, 0.55f * v.brightness, 0.75f},
      {2.31f, 0.30f * v.brightness, 0.55f},
  };
  Samples clack = Struck(kRingHz * v.pitch, ring, kLength, kRingDecay);
  synth::MixInto(clack, click, 2.5f * v.brightness);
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
