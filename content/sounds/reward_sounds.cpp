// Sounds of reward: the coin ding, the merge pop and the unlock jingle. All are struck metal or
// glass tones on the game's pentatonic notes.
#include <cstdint>
#include <span>

#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_shaping.h"
#include "platform/audio/synth_filter.h"

namespace clackworks {

namespace {

using namespace sound_shaping;
namespace synth = platform::synth;

// A small bell: harmonics for the note, two inharmonic partials for the metal, the higher
// partials dying first. `brightness` scales the upper partials.
Samples Bell(float hz, float seconds, float decay, float brightness) {
  const Partial partials[] = {
      {1.00f, 1.00f, 1.00f},
      {2.00f, 0.45f * brightness, 0.60f},
      {3.00f, 0.20f * brightness, 0.45f},
      {4.20f, 0.12f * brightness, 0.30f},
      {5.40f, 0.08f * brightness, 0.25f},
  };
  return Struck(hz, partials, seconds, decay);
}

// A strike: a millisecond of high noise that gives a bell its attack.
Samples Strike(std::uint32_t seed, float highPassHz) {
  Samples strike = synth::WhiteNoise(Count(0.004f), seed);
  synth::Apply(synth::Biquad::HighPass(highPassHz, 0.7f, kSoundSampleRate), strike);
  synth::Multiply(strike, synth::ExponentialDecay(strike.size(), kSoundSampleRate, 0.001f));
  return strike;
}

// ---- Coin: B5, cut short by E6, which rings out.
struct CoinVariant {
  float tune;  // multiplies both notes
  float brightness;
  std::uint32_t seed;
};

Samples Coin(const CoinVariant& v) {
  constexpr float kLength = 0.26f, kSecondAt = 0.07f;
  Samples first = Bell(NoteToHz(83) * v.tune, kSecondAt + 0.01f, 0.05f, v.brightness);
  Fade(first, 0, 0.01f);  // stops under the second note
  synth::MixInto(first, Strike(v.seed, 4000), 0.3f);
  Samples second = Bell(NoteToHz(88) * v.tune, kLength - kSecondAt, 0.07f, v.brightness);
  synth::MixInto(second, Strike(v.seed + 1, 4000), 0.3f);
  Samples coin;
  synth::MixInto(coin, first, 0.8f);
  synth::MixInto(coin, second, 1.0f, Count(kSecondAt));
  return coin;
}

// ---- Merge pop: a sine gliding up under a fast envelope, then three glassy pings.
struct PopVariant {
  float fromHz, toHz;
  float sparkleNotes[3];
  std::uint32_t seed;
};

Samples MergePop(const PopVariant& v) {
  constexpr float kLength = 0.2f, kGlide = 0.13f;
  Samples pop = synth::Tone(synth::Wave::Sine, kGlide, v.fromHz, v.toHz, kSoundSampleRate);
  Samples overtone = synth::Tone(synth::Wave::Sine, kGlide, 2 * v.fromHz, 2 * v.toHz, kSoundSampleRate);
  synth::MixInto(pop, overtone, 0.15f);
  // A fast rise, a quick decay and a release that lands on zero as the glide ends.
  Samples envelope = synth::Adsr(pop.size(), kSoundSampleRate, 0.004f, 0, 1, 0.04f);
  synth::Multiply(envelope, synth::ExponentialDecay(pop.size(), kSoundSampleRate, 0.045f));
  synth::Multiply(pop, envelope);
  pop.resize(Count(kLength), 0.0f);

  Samples air = synth::WhiteNoise(Count(0.12f), v.seed);
  synth::Apply(synth::Biquad::HighPass(6000, 0.7f, kSoundSampleRate), air);
  synth::Multiply(air, synth::Adsr(air.size(), kSoundSampleRate, 0.03f, 0, 1, 0.09f));
  synth::MixInto(pop, air, 0.05f, Count(0.04f));

  const float at[] = {0.045f, 0.085f, 0.125f};
  for (int i = 0; i < 3; ++i) {
    Samples ping = DampedSine(NoteToHz(v.sparkleNotes[i]), kLength - at[i], 0.025f);
    Fade(ping, 0.001f, 0);
    synth::MixInto(pop, ping, 0.22f - 0.04f * static_cast<float>(i), Count(at[i]));
  }
  pop.resize(Count(kLength));
  return pop;
}

// ---- Unlock jingle: four ascending bell notes, the last left to ring.
struct JingleVariant {
  float notes[4];
  float step;  // seconds between notes
  float brightness;
  std::uint32_t seed;
};

Samples UnlockJingle(const JingleVariant& v) {
  constexpr float kLength = 0.9f;
  Samples jingle(Count(kLength), 0.0f);
  for (int i = 0; i < 4; ++i) {
    const float at = v.step * static_cast<float>(i);
    const bool last = i == 3;
    Samples note = Bell(NoteToHz(v.notes[i]), kLength - at, last ? 0.28f : 0.16f, v.brightness);
    synth::MixInto(note, Strike(v.seed + static_cast<std::uint32_t>(i), 3000), 0.25f);
    synth::MixInto(jingle, note, last ? 0.9f : 0.7f, Count(at));
  }
  jingle.resize(Count(kLength));
  return jingle;
}

}  // namespace

SoundClips MakeCoinClips() {
  static constexpr CoinVariant kVariants[] = {{1.000f, 1.00f, 21}, {0.992f, 0.85f, 22}, {1.008f, 1.15f, 23}};
  return MakeEffectVariants<CoinVariant>("coin", kVariants, Coin, 0.0005f, 0.04f);
}

SoundClips MakeMergePopClips() {
  // Sparkles on E7, G7, A7, C8 and D8: high notes of the game's C pentatonic.
  static constexpr PopVariant kVariants[] = {
      {300, 780, {100, 103, 105}, 31},
      {270, 720, {103, 105, 108}, 32},
      {330, 840, {100, 105, 110}, 33},
  };
  return MakeEffectVariants<PopVariant>("merge pop", kVariants, MergePop, 0.001f, 0.03f);
}

SoundClips MakeUnlockJingleClips() {
  static constexpr JingleVariant kVariants[] = {
      {{79, 84, 88, 91}, 0.11f, 1.00f, 41},  // G5 C6 E6 G6
      {{84, 88, 91, 96}, 0.10f, 0.85f, 42},  // C6 E6 G6 C7
  };
  return MakeEffectVariants<JingleVariant>("unlock jingle", kVariants, UnlockJingle, 0.0005f, 0.08f);
}

}  // namespace clackworks
